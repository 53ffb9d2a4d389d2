#pragma once

// The host's side of a plug-in's calls, made to be watched: a settings store in memory, and an
// application with a view and a command registry that record what they are told.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <qrx/IApplication.h>
#include <qrx/Preferences.h>
#include <qrx/SCApplication.h>
#include <sim/sim.h>

namespace sim {

// The host's settings store, in memory. Sections and keys are compared exactly, so a test
// sees the very names the plug-in used.
class SIM_API PreferenceStore : public IPreferenceStore {
  public:
    struct Write {
        std::wstring section;
        std::wstring key;
        int value;
    };

    PreferenceStore();
    ~PreferenceStore() override;

    bool readInt(const wchar_t* section, const wchar_t* key, int& value) override;
    bool writeInt(const wchar_t* section, const wchar_t* key, const int* value) override;

    void preset(std::wstring const& section, std::wstring const& key, int value);
    std::optional<int> value(std::wstring const& section, std::wstring const& key) const;
    // Every writeInt call, in order, the refused ones included.
    std::vector<Write> const& writes() const { return writes_; }
    // A store that cannot write refuses every writeInt and keeps what it held.
    void setWritable(bool writable) { writable_ = writable; }

  private:
    std::map<std::pair<std::wstring, std::wstring>, int> values_;
    std::vector<Write> writes_;
    bool writable_ = true;
};

// A view that records the hints it receives.
class SIM_API View : public qrx::IView {
  public:
    struct Received {
        short code;
        std::shared_ptr<qrx::IDocument> document;
    };

    View();
    ~View() override;
    void OnUpdate(qrx::IHint* hint) override;

    std::vector<Received> const& hints() const { return hints_; }
    // Called with each hint as it arrives, to look at the plug-in's state at that moment.
    std::function<void(qrx::IHint&)> onHint;

  private:
    std::vector<Received> hints_;
};

class SIM_API CommandRegistry : public qrx::ICommandRegistry {
  public:
    CommandRegistry();
    ~CommandRegistry() override;
    void recordCommand(UINT id) override;
    void recordPlugin(std::wstring const& name) override;

    std::vector<UINT> const& commands() const { return commands_; }
    std::vector<std::wstring> const& plugins() const { return plugins_; }

  private:
    std::vector<UINT> commands_;
    std::vector<std::wstring> plugins_;
};

// The host application with its state record. It starts with a recording view.
class SIM_API Application : public qrx::IApplication {
  public:
    Application();
    ~Application() override;

    std::shared_ptr<qrx::IView> getView() override;
    qrx::ICommandRegistry* getCommandRegistry() override;
    void openSettings() override;

    // The view that getView answers; null for an application without a view.
    void setView(std::shared_ptr<qrx::IView> view) { view_ = std::move(view); }
    // The recording view made with the application (whatever setView did since).
    std::shared_ptr<View> const& view() const { return recordingView_; }
    CommandRegistry& registry() { return registry_; }
    // The state record's settingsRequest at each openSettings call.
    std::vector<int> const& settingsOpened() const { return settingsOpened_; }

    qrx::AppState state;

  private:
    std::shared_ptr<View> recordingView_;
    std::shared_ptr<qrx::IView> view_;
    CommandRegistry registry_;
    std::vector<int> settingsOpened_;
};

// Gives the document an application schema (19) that points at the application and its state
// record. The application must outlive the document's use of the schema.
SIM_API std::shared_ptr<qrx::SCApplication> attachApplication(qrx::IDocument& document,
                                                              Application& application);

}  // namespace sim
