// The feature browser in the demo host: the host's road of one document (preferences, ribbon,
// outlook bar, the document hint, the Features command) and the developer-mode report, driven
// through the library's entry pair and the plug-in's virtual operations only.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <qrx/FilePath.h>
#include <qrxsgutils/StringUtils.h>
#include <qrxui/Hint.h>
#include <qrxui/IGUIPlugin.h>
#include <sim/host.h>
#include <sim/ui.h>

#include "hostsim.h"

namespace hostsim {
namespace {

using qrxsgutils::StringUtils;

std::string narrow(std::wstring const& text) {
    return StringUtils::convert(text);
}

// The host around the feature browser: its application (with the view that records the
// plug-in's hints), the settings store, the open document and the plug-in object.
class FeatureHost {
  public:
    FeatureHost(std::string const& model, std::string const& library, bool readFeatureTrees)
        : plugin_(library), document_(openDocument(model)) {
        if (!document_ || !plugin_.plugin())
            return;
        gui_ = dynamic_cast<qrxui::IGUIPlugin*>(plugin_.plugin());
        if (!gui_) {
            std::fprintf(stderr, "%s: not a GUI plug-in\n", library.c_str());
            return;
        }
        sim::attachApplication(*document_, application_);
        sim::setCurrentDocument(document_);
        auto store = std::make_shared<sim::PreferenceStore>();
        store->preset(L"Import", L"Read Feature Trees", readFeatureTrees ? 1 : 0);
        gui_->loadPreferences(store);
    }
    // The plug-in goes first, its library last: the document's schemas may hold what the
    // library's code made.
    ~FeatureHost() {
        plugin_.release();
        sim::setCurrentDocument(nullptr);
    }
    FeatureHost(FeatureHost const&) = delete;
    FeatureHost& operator=(FeatureHost const&) = delete;

    bool ready() const { return gui_ != nullptr; }
    qrxui::IGUIPlugin& gui() const { return *gui_; }
    sim::Application& application() { return application_; }
    std::shared_ptr<sim::Document> const& document() const { return document_; }

    // Delivers a hint of the host's current document to the plug-in's view.
    void hint(short code) {
        qrxui::Hint h(code, document_);
        static_cast<qrx::IView&>(*gui_).OnUpdate(&h);
    }

  private:
    LoadedPlugin plugin_;
    sim::Application application_;  // outlives the document's application schema
    std::shared_ptr<sim::Document> document_;
    qrxui::IGUIPlugin* gui_ = nullptr;
};

// What the user was shown: message boxes and task dialogs.
void printShown() {
    for (sim::MessageBoxRecord const& box : sim::messageBoxes())
        std::printf("message box: %s\n", narrow(box.text).c_str());
    for (sim::TaskDialogRecord const& dialog : sim::taskDialogs()) {
        std::printf("task dialog: %s\n", narrow(dialog.content).c_str());
        for (sim::TaskDialogButton const& button : dialog.buttons)
            std::printf("  button %d: %s\n", button.id, narrow(button.text).c_str());
    }
}

}  // namespace

int report(std::vector<std::string> const& args) {
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: hostsim report <model> <featurebrowser.so>\n");
        return 2;
    }
    FeatureHost host(args[0], args[1], true);
    if (!host.ready())
        return 1;
    host.hint(3);
    sim::setFeatureAutomation(true);
    host.hint(51);
    sim::setFeatureAutomation(false);
    printShown();

    // Named after the model file, in the current directory.
    std::wstring const name =
        qrx::FilePath(StringUtils::convert(args[0])).getFName() + L"_FeatureAutomationReport.csv";
    std::ifstream in(narrow(name), std::ios::binary);
    if (!in) {
        std::printf("no report written\n");
        return 1;
    }
    std::string const text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::printf("report: %s\n%s", narrow(name).c_str(), text.c_str());
    return 0;
}

int features(std::vector<std::string> const& args) {
    (void)args;
    return 2;
}

}  // namespace hostsim
