/*
 * Plays the host towards a plug-in, with everything kept in memory. Preferences live in a map,
 * while hints, commands, plug-ins and settings requests are logged in the order they arrive. The
 * Application object owns the view and the command registry that it hands out, and
 * attachApplication makes it reachable from a document's schema.
 */
#include <sim/host.h>

#include <qrx/IHint.h>
#include <schema_numbers.h>

namespace sim {

PreferenceStore::PreferenceStore() = default;
PreferenceStore::~PreferenceStore() = default;

// A null section or key counts as an empty string. When nothing is stored, `value` keeps what the
// caller put in it.
bool PreferenceStore::readInt(const wchar_t* section, const wchar_t* key, int& value) {
    auto it = values_.find({section ? section : L"", key ? key : L""});
    if (it == values_.end())
        return false;
    value = it->second;
    return true;
}

bool PreferenceStore::writeInt(const wchar_t* section, const wchar_t* key, const int* value) {
    std::wstring s = section ? section : L"";
    std::wstring k = key ? key : L"";
    if (!value)
        return false;
    // Logged before the check for writability, so refused writes appear in the log too; a null
    // value does not.
    writes_.push_back({s, k, *value});
    if (!writable_)
        return false;
    values_[{s, k}] = *value;
    return true;
}

// Goes straight into the map: it is not logged and works when the store is not writable.
void PreferenceStore::preset(std::wstring const& section, std::wstring const& key, int value) {
    values_[{section, key}] = value;
}

std::optional<int> PreferenceStore::value(std::wstring const& section,
                                          std::wstring const& key) const {
    auto it = values_.find({section, key});
    if (it == values_.end())
        return std::nullopt;
    return it->second;
}

View::View() = default;
View::~View() = default;

void View::OnUpdate(qrx::IHint* hint) {
    if (!hint)
        return;
    // Recorded before the callback runs, so onHint already finds this hint in the log.
    hints_.push_back({hint->getType(), hint->getDocument()});
    if (onHint)
        onHint(*hint);
}

CommandRegistry::CommandRegistry() = default;
CommandRegistry::~CommandRegistry() = default;

void CommandRegistry::recordCommand(UINT id) {
    commands_.push_back(id);
}

void CommandRegistry::recordPlugin(std::wstring const& name) {
    plugins_.push_back(name);
}

// view_ is copied from recordingView_, so recordingView_ has to stay declared before it in the
// class.
Application::Application() : recordingView_(std::make_shared<View>()), view_(recordingView_) {}
Application::~Application() = default;

std::shared_ptr<qrx::IView> Application::getView() {
    return view_;
}

qrx::ICommandRegistry* Application::getCommandRegistry() {
    return &registry_;
}

void Application::openSettings() {
    settingsOpened_.push_back(state.settingsRequest);
}

std::shared_ptr<qrx::SCApplication> attachApplication(qrx::IDocument& document,
                                                      Application& application) {
    auto schema = std::make_shared<qrx::SCApplication>();
    // The schema keeps plain pointers into `application`, which must outlive it. Since a new
    // schema is stored here, attach before calling setDisplayPrecision, which reuses the one it
    // finds.
    schema->application = &application;
    schema->appState = &application.state;
    document.setSchema(qrxplat::schema::kApplication, schema);
    return schema;
}

}  // namespace sim
