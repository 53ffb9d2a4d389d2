// No exception of the plug-in's roads reaches the host: each call the host (or Windows, or the
// kit) makes ends normally, as that road's failure, and the next call works.
#include <gtest/gtest.h>

#include <afxwin.h>

#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include <qrxsg/SCFeatures.h>
#include <qrxsg/SCInfo.h>
#include <qrxsg/Value.h>
#include <qrxui/Hint.h>
#include <sim/analytics.h>
#include <sim/bars.h>
#include <sim/highlight.h>
#include <sim/host.h>
#include <sim/import.h>
#include <sim/model.h>
#include <sim/plugin_library.h>
#include <sim/ui.h>
#include <sim/windows.h>

#include "FeatureDataModel.h"
#include "FeatureReportDlg.h"
#include "Featurebrowser.h"
#include "description_files.h"
#include "run_directory.h"

namespace {

namespace fs = std::filesystem;

struct Failure {
    const char* name;
    std::exception_ptr error;
};

// What a host short of memory throws, a fault of another kind, and something that is no
// std::exception at all.
std::vector<Failure> failures() {
    return {{"bad_alloc", std::make_exception_ptr(std::bad_alloc())},
            {"runtime_error", std::make_exception_ptr(std::runtime_error("fault"))},
            {"int", std::make_exception_ptr(42)}};
}

// A host document whose calls throw the scripted exception while one is set.
class FailingDocument : public sim::Document {
  public:
    std::shared_ptr<qrxsg::Schema> getSchema(short const& number) const override {
        fail(number);
        return sim::Document::getSchema(number);
    }
    HPS::CADModel GetCADModel() const override {
        fail(-1);
        return sim::Document::GetCADModel();
    }
    HPS::Canvas GetCanvas() const override {
        fail(-1);
        return sim::Document::GetCanvas();
    }
    std::exception_ptr error;
    short failingSchema = -1;  // when set, only the fetch of that schema throws

  private:
    void fail(short schema) const {
        if (error && (failingSchema < 0 || schema == failingSchema))
            std::rethrow_exception(error);
    }
};

// A settings store that cannot be reached.
class FailingStore : public sim::PreferenceStore {
  public:
    bool readInt(const wchar_t*, const wchar_t*, int&) override { throw std::bad_alloc(); }
    bool writeInt(const wchar_t*, const wchar_t*, const int*) override {
        throw std::runtime_error("fault");
    }
};

// A resource manager whose command ids cannot be had.
class FailingResources : public sim::ResourceManager {
  public:
    UINT GetCommandId(UINT) override { throw std::bad_alloc(); }
};

// The plug-in as the host sets it up (ribbon, outlook bar, "Read Feature Trees" on), with the
// bracket opened as a document that can be made to fail.
class HostBoundary : public ::testing::Test {
  protected:
    void SetUp() override {
        sim::setScreenWidth(1920);
        plugin.preferences->add(
            std::make_shared<qrxsg::Value<bool, 0>>(L"Read Feature Trees", true), nullptr);
        ribbon = sim::makeRibbon({{L"File", {}}, {L"Home", {}}, {L"Tools", {L"Tools"}}}, 1);
        plugin.AddToRibbon(ribbon, resources);
        std::string const path = testfiles::samplePath("bracket.json");
        document->setCADModel(sim::openModel(path));
        document->setSchema(8, std::make_shared<qrxsg::SCInfo>(fs::u8path(path).wstring(), 0));
        sim::attachApplication(*document, application);
        document->setCanvas(HPS::Canvas(1));
        sim::setCurrentDocument(document);
        outlook = sim::makeOutlookBar(document.get(), 0, 2);
        plugin.AddToOutlookBar(outlook, resources);
    }

    void hint(short code) {
        qrxui::Hint h(code, document);
        plugin.OnUpdate(&h);
    }
    size_t hintsSent(short code) const {
        size_t n = 0;
        for (auto const& h : application.view()->hints())
            n += h.code == code;
        return n;
    }
    // The view throws the error when it is handed the hint of that code.
    void throwOnHint(short code, std::exception_ptr const& error) {
        application.view()->onHint = [code, error](qrx::IHint& h) {
            if (h.getType() == code)
                std::rethrow_exception(error);
        };
    }
    std::shared_ptr<qrxsg::SCFeatures> features() const {
        return std::dynamic_pointer_cast<qrxsg::SCFeatures>(document->getSchema(22));
    }
    // Each feature's instance count by id: what the import and the pattern step made.
    std::map<int, int> counts() const {
        std::map<int, int> byId;
        for (auto const& component : features()->components)
            for (auto const& entry : component.features)
                byId[entry.second->id] = entry.second->instanceCount;
        return byId;
    }
    // The state that a failed import leaves: not imported, the schema kept and empty, no hint.
    void expectFailedImport(std::shared_ptr<qrxsg::SCFeatures> const& schema, size_t hints57) {
        EXPECT_FALSE(plugin.featuresImported);
        EXPECT_EQ(plugin.document, document);
        EXPECT_EQ(features(), schema);
        EXPECT_TRUE(features()->components.empty());
        EXPECT_TRUE(features()->featuresById.empty());
        EXPECT_TRUE(features()->kindCounts.empty());
        EXPECT_EQ(hintsSent(57), hints57);
    }

    sim::Application application;
    std::shared_ptr<FailingDocument> document = std::make_shared<FailingDocument>();
    Featurebrowser plugin;
    std::shared_ptr<sim::ResourceManager> resources = std::make_shared<sim::ResourceManager>();
    HWND ribbon = nullptr;
    HWND outlook = nullptr;
};

// ---- the document hint and its import

TEST_F(HostBoundary, APopulateThatThrowsEndsAsAFailedImportAndTheNextHintImports) {
    hint(3);
    ASSERT_TRUE(plugin.featuresImported);
    std::shared_ptr<qrxsg::SCFeatures> const schema = features();
    std::map<int, int> const imported = counts();
    ASSERT_FALSE(imported.empty());

    // The written failure first: a populate that answers an error status.
    sim::setPopulateStatus(-7);
    hint(3);
    expectFailedImport(schema, 1);
    sim::setPopulateStatus(0);

    size_t hints57 = 1;
    for (Failure const& f : failures()) {
        SCOPED_TRACE(f.name);
        hint(3);
        ASSERT_TRUE(plugin.featuresImported);
        ++hints57;
        sim::throwOnNextPopulate(f.error);
        EXPECT_NO_THROW(hint(3));
        expectFailedImport(schema, hints57);

        hint(3);
        EXPECT_TRUE(plugin.featuresImported);
        EXPECT_EQ(hintsSent(57), ++hints57);
        EXPECT_EQ(counts(), imported);
    }
}

TEST_F(HostBoundary, AFailureAfterHint57LeavesNoHalfCountedSchema) {
    // The view's handling of hint 57 stands for anything of the step after the populate (the
    // pattern step that runs out of memory on a crafted model).
    hint(3);
    std::shared_ptr<qrxsg::SCFeatures> const schema = features();
    std::map<int, int> const imported = counts();
    for (Failure const& f : failures()) {
        SCOPED_TRACE(f.name);
        size_t const before = hintsSent(57);
        throwOnHint(57, f.error);
        EXPECT_NO_THROW(hint(3));
        expectFailedImport(schema, before + 1);

        application.view()->onHint = nullptr;
        hint(3);
        EXPECT_TRUE(plugin.featuresImported);
        EXPECT_EQ(counts(), imported);
    }
}

TEST_F(HostBoundary, AFailureAfterTheViewOpenedAnotherDocumentKeepsThatDocumentsImport) {
    // The view's handling of hint 57 opens the next document (whose import succeeds) and then
    // fails: the first document's import fails, the next one's stands.
    auto next = sim::loadDocument(testfiles::samplePath("gearbox_assembly.json"));
    sim::attachApplication(*next, application);
    bool opened = false;
    application.view()->onHint = [&](qrx::IHint& h) {
        if (h.getType() != 57 || opened)
            return;
        opened = true;
        sim::setCurrentDocument(next);
        qrxui::Hint nextOpened(3, next);
        plugin.OnUpdate(&nextOpened);
        throw std::runtime_error("fault");
    };
    EXPECT_NO_THROW(hint(3));
    EXPECT_EQ(plugin.document, next);
    EXPECT_TRUE(plugin.featuresImported);
    EXPECT_TRUE(features()->components.empty());
    auto const nextFeatures = std::dynamic_pointer_cast<qrxsg::SCFeatures>(next->getSchema(22));
    ASSERT_NE(nextFeatures, nullptr);
    EXPECT_FALSE(nextFeatures->components.empty());
    EXPECT_EQ(hintsSent(57), 2u);
}

TEST_F(HostBoundary, ADeveloperRunWhoseImportThrowsWritesNoReport) {
    testsupport::CurrentDirectory current("boundary");
    sim::setFeatureAutomation(true);
    hint(3);
    std::shared_ptr<qrxsg::SCFeatures> const schema = features();
    for (Failure const& f : failures()) {
        SCOPED_TRACE(f.name);
        sim::throwOnNextPopulate(f.error);
        EXPECT_NO_THROW(hint(51));
        // A failed import leaves the flag as it was: the document hint had imported.
        EXPECT_TRUE(plugin.featuresImported);
        EXPECT_EQ(features(), schema);
        EXPECT_TRUE(features()->components.empty());
        EXPECT_EQ(hintsSent(57), 1u);
        EXPECT_TRUE(fs::is_empty(current.path()));
    }
    hint(51);
    EXPECT_FALSE(features()->components.empty());
    EXPECT_FALSE(fs::is_empty(current.path()));
}

TEST_F(HostBoundary, AHintWhoseDocumentThrowsEndsThere) {
    hint(3);
    for (Failure const& f : failures()) {
        SCOPED_TRACE(f.name);
        document->error = f.error;
        for (short code : {3, 5, 19, 17816, 51})
            EXPECT_NO_THROW(hint(code)) << code;
        document->error = nullptr;
        hint(3);
        EXPECT_TRUE(plugin.featuresImported);
    }
}

TEST(HostBoundaryLibrary, TheHostsHintReturnsThoughThePopulateThrows) {
    // As the host has it: the library loaded with dlopen, the exception thrown in the host's
    // importer and the plug-in reached through its interfaces only.
    sim::PluginLibrary library{sim::programDirectory() + "/featurebrowser.so"};
    ASSERT_TRUE(library.loaded()) << library.error();
    sim::Application application;
    auto document = sim::loadDocument(testfiles::samplePath("bracket.json"));
    sim::attachApplication(*document, application);
    sim::setCurrentDocument(document);
    // The host lets go of the document (whose schema the library's code made) before the
    // library goes.
    struct Release {
        ~Release() { sim::setCurrentDocument(nullptr); }
    } const release;
    qrx::IPlugin* plugin = nullptr;
    ASSERT_EQ(library.createPlugin(&plugin), 0);
    auto* gui = dynamic_cast<qrxui::IGUIPlugin*>(plugin);
    ASSERT_NE(gui, nullptr);
    auto store = std::make_shared<sim::PreferenceStore>();
    store->preset(L"Import", L"Read Feature Trees", 1);
    plugin->loadPreferences(store);
    auto const enabled = [&] {
        qrxui::CommandState state{true, false};
        gui->OnUpdateCommand(sim::mainWindow(), 111, &state);
        return state.enabled;
    };
    qrxui::Hint opened(3, document);

    for (Failure const& f : failures()) {
        SCOPED_TRACE(f.name);
        sim::throwOnNextPopulate(f.error);
        EXPECT_NO_THROW(gui->OnUpdate(&opened));
        // Features are to be read and none were: the command is disabled.
        EXPECT_FALSE(enabled());
        gui->OnUpdate(&opened);
        EXPECT_TRUE(enabled());
    }
    EXPECT_EQ(library.destroyPlugin(&plugin), 0);
}

// ---- the command and its state

TEST_F(HostBoundary, ACommandThatThrowsDoesNothingAndItsStateQueryWritesNothing) {
    hint(3);
    for (Failure const& f : failures()) {
        SCOPED_TRACE(f.name);
        size_t const tracked = sim::trackedEvents().size();
        document->error = f.error;
        EXPECT_NO_THROW(plugin.OnCommand(nullptr, 111, nullptr));
        EXPECT_FALSE(plugin.paneOpen);
        EXPECT_FALSE(sim::isVisible(plugin.pane.GetSafeHwnd()));
        EXPECT_EQ(sim::trackedEvents().size(), tracked);
        EXPECT_TRUE(application.registry().commands().empty());

        qrxui::CommandState state{false, true};
        EXPECT_NO_THROW(plugin.OnUpdateCommand(nullptr, 111, &state));
        EXPECT_FALSE(state.enabled);
        EXPECT_TRUE(state.checked);
        document->error = nullptr;
    }
    plugin.OnCommand(nullptr, 111, nullptr);
    EXPECT_TRUE(plugin.paneOpen);
    EXPECT_TRUE(sim::isVisible(plugin.pane.GetSafeHwnd()));
    qrxui::CommandState state{false, true};
    plugin.OnUpdateCommand(nullptr, 111, &state);
    EXPECT_TRUE(state.enabled);
    EXPECT_TRUE(state.checked);
}

TEST_F(HostBoundary, AnOpeningThatFailsHalfWayLeavesThePaneClosed) {
    // A schema that is first read once the command has decided to open: in the data model that
    // the command makes, or in the table that the report window fills while it is created (the
    // model kept, and no import to check for features first).
    struct Road {
        const char* name;
        short schema;
        bool modelKept;
    };
    Road const roads[] = {{"in the data model", 19, false}, {"in the report window", 22, true}};
    hint(3);
    for (Road const& road : roads) {
        for (Failure const& f : failures()) {
            SCOPED_TRACE(std::string(road.name) + ", " + f.name);
            plugin.dataModelBuilt = road.modelKept;
            plugin.featuresImported = !road.modelKept;
            if (road.modelKept && !plugin.dataModel)
                plugin.dataModel = std::make_shared<FeatureDataModel>(document);
            document->failingSchema = road.schema;
            document->error = f.error;
            EXPECT_NO_THROW(plugin.OnCommand(nullptr, 111, nullptr));
            EXPECT_FALSE(plugin.paneOpen);
            EXPECT_EQ(plugin.pane.reportWindow, nullptr);
            EXPECT_FALSE(plugin.pane.notifyOnHide);
            EXPECT_FALSE(sim::isVisible(plugin.pane.GetSafeHwnd()));
            EXPECT_TRUE(sim::windowsOfClass("FeatureReportDlg").empty());
            document->error = nullptr;

            // The next use opens the pane, with its table.
            plugin.OnCommand(nullptr, 111, nullptr);
            EXPECT_TRUE(plugin.paneOpen);
            ASSERT_NE(plugin.pane.reportWindow, nullptr);
            EXPECT_NE(plugin.pane.reportWindow->GetSafeHwnd(), nullptr);
            EXPECT_TRUE(sim::isVisible(plugin.pane.GetSafeHwnd()));
            plugin.OnCommand(nullptr, 111, nullptr);
            ASSERT_FALSE(plugin.paneOpen);
        }
    }
}

// ---- the pane and the report window

TEST_F(HostBoundary, AHideWhoseAnnouncementThrowsStillHidesThePane) {
    struct Hide {
        const char* name;
        void (*hide)(HWND pane);
    };
    Hide const hides[] = {{"close button", [](HWND pane) { sim::pressCloseButton(pane); }},
                          {"Escape", [](HWND pane) { sim::pressKey(pane, VK_ESCAPE); }}};
    hint(3);
    for (Hide const& h : hides) {
        for (Failure const& f : failures()) {
            SCOPED_TRACE(std::string(h.name) + ", " + f.name);
            plugin.OnCommand(nullptr, 111, nullptr);
            ASSERT_TRUE(sim::isVisible(plugin.pane.GetSafeHwnd()));
            size_t const closed = hintsSent(17816);
            throwOnHint(17816, f.error);
            EXPECT_NO_THROW(h.hide(plugin.pane.GetSafeHwnd()));
            EXPECT_FALSE(sim::isVisible(plugin.pane.GetSafeHwnd()));
            EXPECT_EQ(hintsSent(17816), closed + 1);
            EXPECT_FALSE(plugin.pane.notifyOnHide);
            application.view()->onHint = nullptr;
            // The host passes the announcement back: the pane closes as usual.
            hint(17816);
            EXPECT_FALSE(plugin.paneOpen);
        }
    }
}

TEST_F(HostBoundary, ALoadOfTheDockingStateWhoseModelThrowsKeepsThePane) {
    for (Failure const& f : failures()) {
        SCOPED_TRACE(f.name);
        plugin.pane.SaveState();
        document->error = f.error;
        BOOL loaded = FALSE;
        EXPECT_NO_THROW(loaded = plugin.pane.LoadState());
        EXPECT_TRUE(loaded);
        EXPECT_FALSE(plugin.pane.savingState);
        document->error = nullptr;
    }
    sim::DockablePaneState state;
    ASSERT_TRUE(sim::dockablePane(plugin.pane.GetSafeHwnd(), &state));
    EXPECT_EQ(state.loadStateCalls, 0);
    plugin.pane.LoadState();
    ASSERT_TRUE(sim::dockablePane(plugin.pane.GetSafeHwnd(), &state));
    EXPECT_EQ(state.loadStateCalls, 1);
}

TEST_F(HostBoundary, TheReportWindowsCloseAndEscapeWhoseHintThrowsEndNormally) {
    hint(3);
    plugin.OnCommand(nullptr, 111, nullptr);
    HWND const window = plugin.pane.reportWindow->GetSafeHwnd();
    ASSERT_NE(window, nullptr);
    for (Failure const& f : failures()) {
        SCOPED_TRACE(f.name);
        size_t const closed = hintsSent(17816);
        throwOnHint(17816, f.error);
        EXPECT_NO_THROW(sim::clickButton(sim::childWindow(window, 162)));
        EXPECT_NO_THROW(sim::pressKey(sim::childWindow(window, 154), VK_ESCAPE));
        EXPECT_EQ(hintsSent(17816), closed + 2);
        EXPECT_TRUE(sim::isWindow(window));
        // Escape was the window's, though its action failed: the pane did not take it too.
        EXPECT_TRUE(sim::isVisible(plugin.pane.GetSafeHwnd()));
    }
    application.view()->onHint = nullptr;
    sim::clickButton(sim::childWindow(window, 162));
    hint(17816);
    EXPECT_FALSE(plugin.paneOpen);
    EXPECT_EQ(plugin.pane.reportWindow, nullptr);
}

TEST_F(HostBoundary, AReportWindowThatCannotBeFilledIsNotMade) {
    hint(3);
    auto model = std::make_shared<FeatureDataModel>(document);
    model->populate();
    CWnd parent;
    ASSERT_TRUE(
        parent.CreateEx(0, nullptr, L"", WS_POPUP | WS_VISIBLE, RECT{0, 0, 800, 600}, nullptr, 0));
    for (Failure const& f : failures()) {
        SCOPED_TRACE(f.name);
        FeatureReportDlg dlg(qrx::GUID(L"{5593F712-5883-4D06-9288-F94F64B2C7D8}"), document);
        dlg.setDataModel(model);
        document->error = f.error;
        EXPECT_FALSE(dlg.Create(145, &parent));
        EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);
        EXPECT_TRUE(sim::windowsOfClass("FeatureReportDlg").empty());
        document->error = nullptr;
    }
    FeatureReportDlg dlg(qrx::GUID(L"{5593F712-5883-4D06-9288-F94F64B2C7D8}"), document);
    dlg.setDataModel(model);
    EXPECT_TRUE(dlg.Create(145, &parent));
}

TEST_F(HostBoundary, AHighlightEventWhoseHandlingThrowsIsNotHandled) {
    hint(3);
    plugin.OnCommand(nullptr, 111, nullptr);
    ASSERT_NE(plugin.pane.reportWindow, nullptr);
    HPS::ComponentHighlightEvent const face(
        HPS::ComponentHighlightEvent::Action::AddHighlight,
        HPS::ComponentPath({sim::component(L"leaf", 0x5004), sim::component(L"Body", 0x5003)}));
    for (Failure const& f : failures()) {
        SCOPED_TRACE(f.name);
        document->error = f.error;
        std::vector<HPS::EventHandler::HandleResult> results;
        EXPECT_NO_THROW(results = sim::injectEvent(face));
        EXPECT_EQ(results, std::vector<HPS::EventHandler::HandleResult>{
                               HPS::EventHandler::HandleResult::NotHandled});
        document->error = nullptr;
    }
    EXPECT_EQ(sim::injectEvent(face), std::vector<HPS::EventHandler::HandleResult>{
                                          HPS::EventHandler::HandleResult::Handled});
}

// ---- start-up: preferences and bars

TEST_F(HostBoundary, AStoreThatThrowsReadsAsOffAndSavesNothing) {
    auto store = std::make_shared<FailingStore>();
    plugin.readFeatureTrees = true;
    unsigned const listed = plugin.preferences->count();
    std::shared_ptr<qrx::Preferences> list;
    EXPECT_NO_THROW(list = plugin.loadPreferences(store));
    EXPECT_EQ(list, plugin.preferences);
    EXPECT_FALSE(plugin.readFeatureTrees);
    // As from a store without the value: the setting is listed, off, for the host to show.
    ASSERT_EQ(list->count(), listed + 1);
    auto const setting = std::dynamic_pointer_cast<qrxsg::Value<bool, 0>>(list->getValue(listed));
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(setting->getName(), L"Read Feature Trees");
    EXPECT_FALSE(setting->get());
    EXPECT_NO_THROW(plugin.savePreferences(store, plugin.loadDefaultPreferences()));
}

TEST(HostBoundaryBars, BarsWhoseResourcesThrowKeepNoTemporaryImages) {
    Featurebrowser plugin;
    auto resources = std::make_shared<FailingResources>();
    HWND const ribbon = sim::makeRibbon({{L"File", {}}, {L"Tools", {L"Tools"}}}, 1);
    EXPECT_NO_THROW(plugin.AddToRibbon(ribbon, resources));
    sim::RibbonState state;
    ASSERT_TRUE(sim::ribbon(ribbon, &state));
    EXPECT_TRUE(state.categories[1].panels[0].elements.empty());

    auto document = sim::makeDocument();
    HWND const outlook = sim::makeOutlookBar(document.get());
    EXPECT_NO_THROW(plugin.AddToOutlookBar(outlook, resources));
    EXPECT_EQ(sim::liveImageLists(), 2);  // the tab control's copies only
}

}  // namespace
