// The feature browser in the demo host: the host's road of one document (preferences, ribbon,
// outlook bar, the document hint, the Features command) and the developer-mode report, driven
// through the library's entry pair and the plug-in's virtual operations only.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <qrx/FilePath.h>
#include <qrxsgutils/StringUtils.h>
#include <qrxui/Hint.h>
#include <qrxui/IGUIPlugin.h>
#include <qrxsg/SCFeatures.h>
#include <qrxsgutils/ResourceLoader.h>
#include <sim/bars.h>
#include <sim/highlight.h>
#include <sim/host.h>
#include <sim/report.h>
#include <sim/ui.h>
#include <sim/windows.h>
#include <utf.h>

#include "hostsim.h"

namespace hostsim {
namespace {

using qrxsgutils::StringUtils;

const UINT kFeaturesCommand = 111;
const wchar_t* const kModule = L"featurebrowser.dll";
const unsigned kToolsText = 102;
const int kReportControl = 154;
const int kCopyButton = 155;

std::string narrow(std::wstring const& text) {
    return StringUtils::convert(text);
}

HWND firstWindowOf(const char* className);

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
        document_->setCanvas(HPS::Canvas(1));  // the host's 3D view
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

    // The command's state as the ribbon shows it; answers whether the button can be pressed.
    bool printCommandState() {
        qrxui::CommandState state;
        gui_->OnUpdateCommand(sim::mainWindow(), kFeaturesCommand, &state);
        std::printf("command %u: %s, %s\n", kFeaturesCommand,
                    state.enabled ? "enabled" : "disabled",
                    state.checked ? "checked" : "unchecked");
        return state.enabled;
    }

    // The host's ribbon (its "Tools" category three after the current one) and outlook bar,
    // handed to the plug-in as the host starts.
    void addBars() {
        std::wstring const tools = qrxsgutils::ResourceLoader::getString(kModule, kToolsText);
        ribbon_ = sim::makeRibbon({{L"File", {}},
                                   {L"Home", {L"Clipboard", L"Views"}},
                                   {L"View", {L"Navigate"}},
                                   {L"Measure", {L"Distance"}},
                                   {tools, {L"Compare", tools}}},
                                  1);
        auto resources = std::make_shared<sim::ResourceManager>();
        gui_->AddToRibbon(ribbon_, resources);
        gui_->AddToOutlookBar(sim::makeOutlookBar(document_.get(), 1, 1), resources);
    }

    void printRibbon() const {
        sim::RibbonState state;
        if (!sim::ribbon(ribbon_, &state) || state.active < 0 ||
            state.active >= static_cast<int>(state.categories.size()))
            return;
        std::printf("ribbon: category \"%s\" active\n",
                    narrow(state.categories[static_cast<size_t>(state.active)].name).c_str());
    }

    // The view highlights faces of those features, as when the user picks them there: the
    // host notes the ids in the feature schema, and the kit tells its subscribers.
    void highlightInView(std::vector<int> const& ids) {
        auto features = std::dynamic_pointer_cast<qrxsg::SCFeatures>(document_->getSchema(22));
        if (!features)
            return;
        features->highlightedIds = std::set<int>(ids.begin(), ids.end());
        features->browserHighlight = false;
        HPS::ComponentPath path({sim::component(L"Face", HPS::Component::ExchangeTopoFace)});
        sim::injectEvent(
            HPS::ComponentHighlightEvent(HPS::ComponentHighlightEvent::Action::AddHighlight, path));
    }

    // The pane's close button pressed; the hints the pane sends the host's view are then
    // delivered to the plug-in, as the host passes them on.
    void closeAsTheUserDoes() {
        size_t const from = application_.view()->hints().size();
        HWND pane = firstWindowOf("FeaturePane");
        if (pane)
            sim::pressCloseButton(pane);
        std::vector<sim::View::Received> const hints = application_.view()->hints();
        for (size_t i = from; i < hints.size(); ++i) {
            std::printf("hint %d to the host's view\n", hints[i].code);
            hint(hints[i].code);
        }
    }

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
    HWND ribbon_ = nullptr;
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

// The first window of that run-time class; null when there is none.
HWND firstWindowOf(const char* className) {
    std::vector<HWND> windows = sim::windowsOfClass(className);
    return windows.empty() ? nullptr : windows.front();
}

HWND reportControl() {
    HWND window = firstWindowOf("FeatureReportDlg");
    return window ? sim::childWindow(window, kReportControl) : nullptr;
}

std::vector<std::wstring> splitLines(std::wstring const& text) {
    std::vector<std::wstring> lines(1);
    for (wchar_t c : text) {
        if (c == L'\r')
            continue;
        if (c == L'\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

// A line of a cell as a table control shows it in its column: cut at a fixed width, ending in
// an ellipsis. A merged row's name list grows with the model; cut, it no longer widens every
// line of its column, and the printed table grows as the table does. The samples' cells fit.
const size_t kCellWidth = 100;
const wchar_t* const kEllipsis = L"...";

std::wstring shownInColumn(std::wstring line, size_t width) {
    size_t const ellipsis = std::wcslen(kEllipsis);
    if (line.size() > width) {
        line.resize(width - ellipsis);
        line += kEllipsis;
    }
    return line;
}

// Rows of cells as aligned columns; a cell of several lines takes as many lines in its column,
// each cut at `cellWidth`.
void printAligned(std::vector<std::vector<std::wstring>> const& rows, const char* indent,
                  size_t cellWidth = kCellWidth) {
    std::vector<std::vector<std::vector<std::wstring>>> table;
    std::vector<size_t> widths;
    for (auto const& row : rows) {
        widths.resize(std::max(widths.size(), row.size()));
        std::vector<std::vector<std::wstring>> cells;
        for (size_t c = 0; c < row.size(); ++c) {
            cells.push_back(splitLines(row[c]));
            for (std::wstring& line : cells.back()) {
                line = shownInColumn(std::move(line), cellWidth);
                widths[c] = std::max(widths[c], line.size());
            }
        }
        table.push_back(std::move(cells));
    }
    for (auto const& cells : table) {
        size_t height = 1;
        for (auto const& cell : cells)
            height = std::max(height, cell.size());
        for (size_t l = 0; l < height; ++l) {
            std::wstring line;
            for (size_t c = 0; c < cells.size(); ++c) {
                std::wstring const part = l < cells[c].size() ? cells[c][l] : std::wstring();
                line += part;
                if (c + 1 < cells.size())
                    line += std::wstring(widths[c] - part.size() + 2, L' ');
            }
            while (!line.empty() && line.back() == L' ')
                line.pop_back();
            std::printf("%s%s\n", indent, narrow(line).c_str());
        }
    }
}

// The table as the report control holds it: the captions, then the rows in their order.
void printTable(HWND report) {
    std::vector<std::vector<std::wstring>> table(1);
    for (sim::ReportColumn const& column : sim::reportColumns(report))
        table[0].push_back(column.caption);
    std::vector<int> const rows = sim::reportRows(report);
    for (size_t r = 0; r < rows.size(); ++r) {
        std::vector<std::wstring> cells = sim::reportRowCells(report, static_cast<int>(r));
        cells.insert(cells.begin(), std::to_wstring(r));
        table.push_back(std::move(cells));
    }
    table[0].insert(table[0].begin(), L"Row");
    std::printf("table: %zu columns, %zu rows\n", table[0].size() - 1, rows.size());
    printAligned(table, "  ");
}

void printPane() {
    HWND pane = firstWindowOf("FeaturePane");
    sim::DockablePaneState state;
    if (!pane || !sim::dockablePane(pane, &state)) {
        std::printf("pane: none\n");
        return;
    }
    RECT const r = sim::windowRect(pane);
    std::printf("pane \"%s\": %s, %s at (%ld, %ld)-(%ld, %ld)\n", narrow(state.caption).c_str(),
                sim::isVisible(pane) ? "shown" : "hidden", state.floating ? "floating" : "docked",
                static_cast<long>(r.left), static_cast<long>(r.top), static_cast<long>(r.right),
                static_cast<long>(r.bottom));
}

void printSelection(HWND report) {
    std::vector<int> const selected = sim::reportSelection(report);
    std::printf("rows selected:%s\n", selected.empty() ? " none" : "");
    std::vector<std::vector<std::wstring>> rows;
    for (int row : selected) {
        std::vector<std::wstring> cells = sim::reportRowCells(report, row);
        cells.insert(cells.begin(), std::to_wstring(row));
        rows.push_back(std::move(cells));
    }
    printAligned(rows, "  ");
}

std::string joined(std::vector<int> const& ids) {
    std::string text;
    for (int id : ids)
        text += (text.empty() ? "" : ", ") + std::to_string(id);
    return text.empty() ? "none" : text;
}

// The calls the host's highlighting was asked to make since `from`.
void printHighlightCalls(size_t from) {
    std::vector<sim::HighlightCall> const calls = sim::highlightCalls();
    for (size_t i = from; i < calls.size(); ++i) {
        sim::HighlightCall const& call = calls[i];
        switch (call.kind) {
            case sim::HighlightCallKind::RemoveComponentSelection:
                std::printf("view: component selection of %s removed\n",
                            narrow(call.pluginId).c_str());
                break;
            case sim::HighlightCallKind::Unhighlight:
                std::printf("view: unhighlight ids %s\n", joined(call.ids).c_str());
                break;
            case sim::HighlightCallKind::Highlight:
                std::printf("view: highlight ids %s\n", joined(call.ids).c_str());
                break;
        }
    }
}

// Why a file of that name in the current folder cannot be written, in the system's words;
// empty when nothing keeps it from being written. The plug-in's writer lets its stream absorb
// a failed open and says nothing, so the host asks the file system.
std::string whyNotWritable(std::string const& name) {
    struct stat status;
    if (stat(name.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode))
            return std::strerror(EISDIR);
        return faccessat(AT_FDCWD, name.c_str(), W_OK, AT_EACCESS) == 0 ? "" : std::strerror(errno);
    }
    if (errno != ENOENT)
        return std::strerror(errno);
    // A new file needs a folder that may be written and searched.
    return faccessat(AT_FDCWD, ".", W_OK | X_OK, AT_EACCESS) == 0 ? "" : std::strerror(errno);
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
    // Named after the model file, in the current directory; an earlier run's report may be
    // there already, and only a run that adds to it has written a report.
    std::wstring const name =
        qrx::FilePath(qrxplat::fromFileName(args[0])).getFName() + L"_FeatureAutomationReport.csv";
    auto size = [&name]() -> long long {
        std::ifstream probe(narrow(name), std::ios::binary | std::ios::ate);
        return probe ? static_cast<long long>(probe.tellg()) : -1;
    };
    long long const before = size();
    host.hint(3);
    sim::setFeatureAutomation(true);
    host.hint(51);
    sim::setFeatureAutomation(false);
    printShown();

    std::ifstream in(narrow(name), std::ios::binary);
    if (!in || size() == before) {
        std::string const why = whyNotWritable(narrow(name));
        if (why.empty())
            std::printf("no report written\n");
        else
            std::printf("no report written: %s: %s\n", narrow(name).c_str(), why.c_str());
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
    host.addBars();
    host.hint(3);
    // The host lets the user press an enabled button only.
    if (!host.printCommandState())
        return 0;
    host.command();
    printShown();
    host.printCommandState();
    host.printRibbon();
    HWND const report = reportControl();
    if (!report)
        return 0;
    printPane();
    printTable(report);
    size_t const rows = sim::reportRows(report).size();
    for (FeaturesAction const& action : options.actions) {
        if (action.kind != FeaturesAction::Click)
            continue;
        for (int row : action.numbers) {
            if (static_cast<size_t>(row) >= rows) {
                std::fflush(stdout);  // the message after the table it refers to
                std::fprintf(stderr, "--click: no row %d, the table has %zu rows\n", row, rows);
                return 2;
            }
        }
    }

    for (FeaturesAction const& action : options.actions) {
        // After the user's close the pane holds no table to click or copy.
        bool const table = sim::isWindow(report);
        switch (action.kind) {
            case FeaturesAction::Click: {
                std::printf("click rows %s\n", joined(action.numbers).c_str());
                if (!table) {
                    std::printf("no table: the pane is closed\n");
                    break;
                }
                size_t const from = sim::highlightCalls().size();
                sim::clickReportRows(report, action.numbers);
                printHighlightCalls(from);
                break;
            }
            case FeaturesAction::Copy: {
                std::printf("copy\n");
                if (!table) {
                    std::printf("no table: the pane is closed\n");
                    break;
                }
                HWND window = firstWindowOf("FeatureReportDlg");
                sim::clickButton(window ? sim::childWindow(window, kCopyButton) : nullptr);
                std::printf("clipboard:\n");
                std::wstring text = sim::clipboardText();
                if (!text.empty() && text.back() == L'\n')
                    text.pop_back();
                // Text, not a table: every line whole.
                printAligned({{text}}, "  ", std::wstring::npos);
                break;
            }
            case FeaturesAction::Highlight:
                std::printf("view highlights ids %s\n", joined(action.numbers).c_str());
                host.highlightInView(action.numbers);
                if (table)
                    printSelection(report);
                else
                    std::printf("no table: the pane is closed\n");
                break;
            case FeaturesAction::Close:
                std::printf("close the pane\n");
                host.closeAsTheUserDoes();
                printPane();
                host.printCommandState();
                break;
        }
    }
    return 0;
}

}  // namespace hostsim
