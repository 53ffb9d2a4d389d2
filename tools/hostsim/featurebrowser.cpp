// The feature browser in the demo host: the host's road of one document (preferences, ribbon,
// outlook bar, the document hint, the Features command) and the developer-mode report, driven
// through the library's entry pair and the plug-in's virtual operations only.
#include <algorithm>
#include <cstdio>
#include <cstring>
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

const UINT kFeaturesCommand = 111;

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

    // The ribbon's Features button pressed.
    void command() {
        std::shared_ptr<qrx::IApplication> app(&application_, qrx::NULLDeleter());
        gui_->OnCommand(sim::mainWindow(), kFeaturesCommand, app);
    }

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

const char* const kFeaturesUsage =
    "usage: hostsim features <model> <featurebrowser.so> [options]\n"
    "  --no-read-features   the preference \"Read Feature Trees\" off\n"
    "  --language=L         the user interface's language: de, en, es, fr, ja, ko, pt, zh or\n"
    "                       a language id (1031)\n"
    "  --click=R[,R...]     select those rows of the table (from 0) and click it\n"
    "  --copy               press Copy\n"
    "  --highlight=I[,I...] highlight those feature ids in the 3D view\n"
    "  --close              close the pane with its close button\n"
    "The options after the language and the preference act in the order given.\n";

struct FeaturesAction {
    enum Kind { Click, Copy, Highlight, Close } kind;
    std::vector<int> numbers;
};

struct FeaturesOptions {
    bool readFeatureTrees = true;
    LANGID language = 0;
    std::vector<FeaturesAction> actions;
};

// "1,2,3" as numbers; false unless every piece is a whole number of its own.
bool parseNumbers(std::string const& text, std::vector<int>& numbers) {
    size_t start = 0;
    while (start <= text.size()) {
        size_t const comma = std::min(text.find(',', start), text.size());
        std::string const piece = text.substr(start, comma - start);
        if (piece.empty() || piece.size() > 9 ||
            piece.find_first_not_of("0123456789") != std::string::npos)
            return false;
        numbers.push_back(std::stoi(piece));
        start = comma + 1;
    }
    return !numbers.empty();
}

LANGID parseLanguage(std::string const& text) {
    static const std::pair<const char*, LANGID> kCodes[] = {
        {"de", 1031}, {"en", 1033}, {"es", 1034}, {"fr", 1036},
        {"ja", 1041}, {"ko", 1042}, {"pt", 1046}, {"zh", 2052}};
    for (auto const& code : kCodes)
        if (text == code.first)
            return code.second;
    std::vector<int> id;
    if (parseNumbers(text, id) && id.size() == 1 && id[0] > 0 && id[0] <= 0xFFFF)
        return static_cast<LANGID>(id[0]);
    return 0;
}

bool parseFeaturesOptions(std::vector<std::string> const& args, FeaturesOptions& options) {
    if (args.size() < 2)
        return false;
    for (size_t i = 2; i < args.size(); ++i) {
        std::string const& arg = args[i];
        auto value = [&arg](const char* prefix) -> const char* {
            size_t const n = std::strlen(prefix);
            return arg.compare(0, n, prefix) == 0 ? arg.c_str() + n : nullptr;
        };
        FeaturesAction action{};
        if (arg == "--no-read-features") {
            options.readFeatureTrees = false;
        } else if (const char* language = value("--language=")) {
            options.language = parseLanguage(language);
            if (!options.language)
                return false;
        } else if (const char* rows = value("--click=")) {
            action.kind = FeaturesAction::Click;
            if (!parseNumbers(rows, action.numbers))
                return false;
            options.actions.push_back(action);
        } else if (const char* ids = value("--highlight=")) {
            action.kind = FeaturesAction::Highlight;
            if (!parseNumbers(ids, action.numbers))
                return false;
            options.actions.push_back(action);
        } else if (arg == "--copy") {
            action.kind = FeaturesAction::Copy;
            options.actions.push_back(action);
        } else if (arg == "--close") {
            action.kind = FeaturesAction::Close;
            options.actions.push_back(action);
        } else {
            return false;
        }
    }
    return true;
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
    FeaturesOptions options;
    if (!parseFeaturesOptions(args, options)) {
        std::fprintf(stderr, "%s", kFeaturesUsage);
        return 2;
    }
    if (options.language)
        sim::setUiLanguage(options.language);
    FeatureHost host(args[0], args[1], options.readFeatureTrees);
    if (!host.ready())
        return 1;
    host.hint(3);

    qrxui::CommandState state;
    host.gui().OnUpdateCommand(sim::mainWindow(), kFeaturesCommand, &state);
    std::printf("command %u: %s, %s\n", kFeaturesCommand, state.enabled ? "enabled" : "disabled",
                state.checked ? "checked" : "unchecked");
    host.command();
    printShown();
    return 0;
}

}  // namespace hostsim
