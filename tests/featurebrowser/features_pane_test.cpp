// The Features command and the host's hints on a plug-in that the host gave its ribbon and
// outlook bar: the pane opened, floated, closed and reopened.
#include <gtest/gtest.h>

#include <afxwin.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <qrx/SCApplication.h>
#include <qrxsg/Value.h>
#include <qrxui/CQOutlookTabCtrl.h>
#include <qrxui/Hint.h>
#include <sim/bars.h>
#include <sim/features.h>
#include <sim/host.h>
#include <sim/import.h>
#include <mfc_internal.h>
#include <sim/windows.h>

#include "FeatureDataModel.h"
#include "FeatureReportDlg.h"
#include "Featurebrowser.h"
#include "description_files.h"

namespace {

// ---- the float rectangle

struct FloatCase {
    const char* what;
    int screenWidth;
    RECT tab;
    RECT report;
    RECT expected;
};

// The expected values fit right = screenWidth - tab.right / 2 + 120, left = right - report width,
// top = tab.top and bottom = top + report height + 30. In the first case that is 1920 - 125 + 120
// = 1915, then 1915 - 400 = 1515, top 100 and 100 + 600 + 30 = 730. The tab control's left and
// bottom edges do not enter.
TEST(FloatRect, IsComputedFromScreenTabControlAndReportWindow) {
    const FloatCase cases[] = {
        {"the documented case",
         1920,
         {0, 100, 250, 900},
         {10, 20, 410, 620},
         {1515, 100, 1915, 730}},
        {"no windows", 1920, {}, {}, {2040, 0, 2040, 30}},
        // The halving truncates toward zero: -3 / 2 is -1.
        {"tab control left of the screen",
         1000,
         {-9, -5, -3, 40},
         {0, 0, 100, 50},
         {1021, -5, 1121, 75}},
        {"odd right edge", 1280, {0, 7, 301, 90}, {0, 0, 300, 200}, {950, 7, 1250, 237}},
    };
    for (FloatCase const& c : cases) {
        SCOPED_TRACE(c.what);
        CRect const r = Featurebrowser::floatRect(c.screenWidth, c.tab, c.report);
        EXPECT_EQ(r.left, c.expected.left);
        EXPECT_EQ(r.top, c.expected.top);
        EXPECT_EQ(r.right, c.expected.right);
        EXPECT_EQ(r.bottom, c.expected.bottom);
    }
}

// ---- the pane

class FeaturesPane : public ::testing::Test {
  protected:
    // The outlook bar is made from the open document, and hint 3 comes last because it makes the
    // plug-in import the features of the current document. A test body therefore starts with the
    // import done and the pane not yet opened.
    void SetUp() override {
        sim::setScreenWidth(1920);
        plugin.preferences->add(
            std::make_shared<qrxsg::Value<bool, 0>>(L"Read Feature Trees", true), nullptr);
        ribbon = sim::makeRibbon({{L"File", {}},
                                  {L"Home", {L"Clipboard"}},
                                  {L"View", {}},
                                  {L"Measure", {}},
                                  {L"Tools", {L"Tools"}}},
                                 1);
        plugin.AddToRibbon(ribbon, resources);
        open(document);
        outlook = sim::makeOutlookBar(document.get(), 0, 2);
        plugin.AddToOutlookBar(outlook, resources);
        hint(3);
        // As a fatal assertion in SetUp, this skips the test body if the import failed.
        ASSERT_TRUE(plugin.featuresImported);
    }

    // The host opens the document and makes it its current one.
    void open(std::shared_ptr<sim::Document>& doc, std::string const& sample = "bracket.json") {
        doc = sim::loadDocument(testfiles::samplePath(sample));
        sim::attachApplication(*doc, application);
        doc->setCanvas(HPS::Canvas(1));
        sim::setCurrentDocument(doc);
        // hint() sends this pointer, so after a test opens a second document the plug-in hears of
        // that one, while document still holds the first.
        current = doc;
    }
    void hint(short code) {
        qrxui::Hint h(code, current);
        plugin.OnUpdate(&h);
    }
    void command() { plugin.OnCommand(nullptr, 111, nullptr); }

    HWND paneWindow() const { return plugin.pane.GetSafeHwnd(); }
    bool paneShown() const { return sim::isVisible(paneWindow()); }
    HWND reportWindow() const {
        return plugin.pane.reportWindow ? plugin.pane.reportWindow->GetSafeHwnd() : nullptr;
    }
    sim::DockablePaneState paneState() const {
        sim::DockablePaneState s;
        // EXPECT rather than ASSERT, since ASSERT returns without a value and does not compile in
        // a function that returns one.
        EXPECT_TRUE(sim::dockablePane(paneWindow(), &s));
        return s;
    }
    sim::OutlookTabState featuresTab() const {
        sim::OutlookBarState s;
        EXPECT_TRUE(sim::outlookBar(outlook, &s));
        // The plug-in's tab is taken to be the last one, so this helper does not fit a test that
        // has added further tabs. An empty bar gives a default state.
        return s.tabs.empty() ? sim::OutlookTabState{} : s.tabs.back();
    }
    size_t hintsSent(short code) const {
        size_t n = 0;
        for (auto const& h : application.view()->hints())
            n += h.code == code;
        return n;
    }

    sim::Application application;
    std::shared_ptr<sim::Document> document;
    std::shared_ptr<sim::Document> current;  // the host's current document
    // Declared after the application and the documents, and so destroyed before them.
    Featurebrowser plugin;
    std::shared_ptr<sim::ResourceManager> resources = std::make_shared<sim::ResourceManager>();
    HWND ribbon = nullptr;
    HWND outlook = nullptr;
};

TEST_F(FeaturesPane, OpenFloatsThePaneCloseHidesItAndTheTabReopenKeepsTheModel) {
    command();
    EXPECT_TRUE(plugin.paneOpen);
    EXPECT_TRUE(plugin.dataModelBuilt);
    ASSERT_NE(reportWindow(), nullptr);
    EXPECT_TRUE(paneShown());
    EXPECT_TRUE(plugin.pane.notifyOnHide);
    sim::DockablePaneState s = paneState();
    EXPECT_TRUE(s.floating);
    EXPECT_EQ(s.dockMethod, 5);
    // The expected place is worked out from the live tab control and report size through the
    // function checked in FloatRect, so no fixed coordinates are needed.
    RECT tab{};
    plugin.outlookTabCtrl->GetWindowRect(&tab);
    CRect const place = Featurebrowser::floatRect(1920, tab, plugin.pane.reportRect);
    EXPECT_EQ(s.floatRect.left, place.left);
    EXPECT_EQ(s.floatRect.top, place.top);
    EXPECT_EQ(s.floatRect.right, place.right);
    EXPECT_EQ(s.floatRect.bottom, place.bottom);
    // Holding the model keeps its address in use, so the later pointer comparison cannot be met by
    // a rebuilt model at the same address.
    std::shared_ptr<FeatureDataModel> const model = plugin.dataModel;
    ASSERT_NE(model, nullptr);

    // The ribbon's Tools category was shown and made active, once before the checks and once
    // more on opening; the first activation is the host's own.
    sim::RibbonState r;
    ASSERT_TRUE(sim::ribbon(ribbon, &r));
    EXPECT_EQ(r.active, 4);
    EXPECT_EQ(r.activationsForced, (std::vector<bool>{false, true, true}));

    command();
    EXPECT_FALSE(plugin.paneOpen);
    EXPECT_EQ(plugin.pane.reportWindow, nullptr);
    EXPECT_FALSE(paneShown());
    EXPECT_FALSE(featuresTab().visible);
    EXPECT_FALSE(plugin.pane.notifyOnHide);
    EXPECT_EQ(hintsSent(17816), 0u);  // the command's own closing is not announced

    command();
    EXPECT_TRUE(plugin.paneOpen);
    EXPECT_EQ(plugin.dataModel, model);  // not rebuilt
    EXPECT_NE(reportWindow(), nullptr);
    EXPECT_TRUE(paneShown());
    EXPECT_EQ(application.registry().commands(), (std::vector<UINT>{111, 111, 111}));
}

TEST_F(FeaturesPane, AVisibleReportWindowIsNotMoved) {
    command();
    RECT const before = paneState().floatRect;
    int const floats = paneState().showPaneCalls;
    // A new placement would now be 640 further right, so an unchanged left edge shows that the
    // window was not moved.
    sim::setScreenWidth(2560);
    plugin.paneOpen = false;  // the toggle lost, the window still shown
    command();
    EXPECT_TRUE(plugin.paneOpen);
    EXPECT_EQ(paneState().floatRect.left, before.left);
    EXPECT_EQ(paneState().showPaneCalls, floats);
    EXPECT_TRUE(paneShown());
}

TEST_F(FeaturesPane, ClosePaneAfterHintFiveHidesButKeepsTheToggle) {
    command();
    // Hint 5 drops the report window and hides the pane but leaves paneOpen true, unlike hint 19,
    // which clears it too. The next command therefore takes the closing branch, and a second one
    // is needed to open the pane again.
    hint(5);
    EXPECT_TRUE(plugin.paneOpen);
    EXPECT_EQ(plugin.pane.reportWindow, nullptr);
    EXPECT_FALSE(paneShown());

    // Armed by hand so that the reset done by ClosePane can be seen; the count of 17816 hints at
    // the end shows that none of these closings was announced.
    plugin.pane.setNotifyOnHide(true);
    plugin.ClosePane(nullptr);
    EXPECT_TRUE(plugin.paneOpen);
    EXPECT_FALSE(plugin.pane.notifyOnHide);
    EXPECT_FALSE(paneShown());

    plugin.pane.setNotifyOnHide(true);
    command();  // the closing branch, which disarms the pane also without a report window
    EXPECT_FALSE(plugin.paneOpen);
    EXPECT_FALSE(paneShown());
    EXPECT_FALSE(plugin.pane.notifyOnHide);
    command();
    EXPECT_TRUE(plugin.paneOpen);
    EXPECT_TRUE(paneShown());
    EXPECT_EQ(hintsSent(17816), 0u);
}

TEST_F(FeaturesPane, HintNineteenClosesTheToggleAndDropsTheWindow) {
    command();
    hint(19);
    EXPECT_FALSE(plugin.paneOpen);
    EXPECT_EQ(plugin.pane.reportWindow, nullptr);
    EXPECT_FALSE(paneShown());
    EXPECT_EQ(hintsSent(17816), 0u);
}

TEST_F(FeaturesPane, TheUsersCloseComesBackAsHintSeventeenEightSixteen) {
    command();
    // The close goes round in two steps: the pane hides itself and sends 17816 to the view, and
    // only when that hint reaches OnUpdate does the plug-in clear paneOpen and drop the report
    // window. In between, the pane is hidden while the toggle still says open.
    sim::pressCloseButton(paneWindow());
    ASSERT_EQ(hintsSent(17816), 1u);
    EXPECT_FALSE(paneShown());
    EXPECT_TRUE(plugin.paneOpen);  // until the host passes the hint on
    hint(17816);
    EXPECT_FALSE(plugin.paneOpen);
    EXPECT_EQ(plugin.pane.reportWindow, nullptr);
    EXPECT_EQ(hintsSent(17816), 1u);
    command();
    EXPECT_TRUE(plugin.paneOpen);
    EXPECT_TRUE(paneShown());
}

TEST_F(FeaturesPane, HintSeventeenEightSixteenWithoutApplicationSchemaDoesNothing) {
    command();
    // The hint is ignored as a whole without slot 19: toggle, report window and pane stay as they
    // were.
    document->setSchema(19, nullptr);
    hint(17816);
    EXPECT_TRUE(plugin.paneOpen);
    EXPECT_NE(reportWindow(), nullptr);
    EXPECT_TRUE(paneShown());
}

TEST_F(FeaturesPane, ANewDocumentClosesThePaneForgetsTheHighlightAndRebuildsTheModel) {
    command();
    // The hint arms the announcement itself, whatever the flag was.
    plugin.pane.setNotifyOnHide(false);
    plugin.pane.reportWindow->lastHighlight = {6, 7};
    std::shared_ptr<FeatureDataModel> const first = plugin.dataModel;
    // The raw pointer stays valid across hint 3 here, as the view only collects the 17816
    // announcement and nothing passes it on; handling it would drop the window, as the next test
    // shows.
    FeatureReportDlg* window = plugin.pane.reportWindow.get();

    std::shared_ptr<sim::Document> second;
    open(second, "gearbox_assembly.json");
    hint(3);
    EXPECT_TRUE(window->lastHighlight.empty());
    EXPECT_FALSE(plugin.paneOpen);
    EXPECT_FALSE(plugin.dataModelBuilt);
    EXPECT_FALSE(paneShown());
    EXPECT_FALSE(featuresTab().visible);
    EXPECT_EQ(hintsSent(17816), 1u);  // the shown pane announced its hiding
    EXPECT_EQ(plugin.document, second);
    EXPECT_EQ(application.state.pluginEntries.size(), 2u);

    command();
    EXPECT_TRUE(plugin.paneOpen);
    ASSERT_NE(plugin.dataModel, nullptr);
    EXPECT_NE(plugin.dataModel, first);
    EXPECT_EQ(plugin.dataModel->document, second);
}

// A host that passes the pane's hint on at once: the plug-in closes its pane while the pane
// is still hiding itself, within the document hint or the user's close.
TEST_F(FeaturesPane, AHintPassedOnAtOnceClosesThePaneFromWithinItsOwnHiding) {
    // The handler runs inside the pane's hiding, so OnUpdate can be entered again before the outer
    // call has returned. In the document case that is hint 17816 inside hint 3, and hint 3 must
    // still finish: the second document is taken over and its features imported.
    application.view()->onHint = [this](qrx::IHint& received) {
        if (received.getType() == 17816)
            plugin.OnUpdate(&received);
    };
    command();
    sim::pressCloseButton(paneWindow());
    EXPECT_FALSE(plugin.paneOpen);
    EXPECT_EQ(plugin.pane.reportWindow, nullptr);
    EXPECT_FALSE(paneShown());

    command();
    ASSERT_TRUE(paneShown());
    std::shared_ptr<sim::Document> second;
    open(second, "gearbox_assembly.json");
    hint(3);
    EXPECT_EQ(hintsSent(17816), 2u);
    EXPECT_EQ(plugin.pane.reportWindow, nullptr);  // dropped by the close the hint asked for
    EXPECT_FALSE(paneShown());
    EXPECT_EQ(plugin.document, second);
    EXPECT_TRUE(plugin.featuresImported);
    // The handler calls plugin, which is destroyed before application, so it is removed before
    // teardown.
    application.view()->onHint = nullptr;
}

TEST_F(FeaturesPane, HidingTheTabRestoresTheResourceHandle) {
    HINSTANCE const host = reinterpret_cast<HINSTANCE>(0x4711);
    AfxSetResourceHandle(host);
    EXPECT_TRUE(plugin.hideFeaturesTab());
    EXPECT_EQ(AfxGetResourceHandle(), host);
    EXPECT_FALSE(featuresTab().visible);

    // Without a tab control the tabs are left alone, and the pane is still hidden.
    command();
    ASSERT_TRUE(paneShown());
    plugin.outlookTabCtrl = nullptr;
    EXPECT_TRUE(plugin.hideFeaturesTab());
    EXPECT_FALSE(paneShown());
    EXPECT_EQ(AfxGetResourceHandle(), host);
}

TEST_F(FeaturesPane, TheTabIsFoundByItsCaptionInTheUsersLanguage) {
    sim::OutlookBarState s;
    ASSERT_TRUE(sim::outlookBar(outlook, &s));
    size_t const calls = s.showTabCalls.size();
    plugin.hideFeaturesTab();
    ASSERT_TRUE(sim::outlookBar(outlook, &s));
    ASSERT_EQ(s.showTabCalls.size(), calls + 1);
    EXPECT_EQ(s.showTabCalls.back().tab, 2);  // after the host's two
    EXPECT_FALSE(s.showTabCalls.back().show);
    EXPECT_TRUE(s.showTabCalls.back().recalcLayout);
    EXPECT_FALSE(s.showTabCalls.back().activate);

    // A caption of another language matches no tab.
    sim::setUiLanguage(1031);
    plugin.hideFeaturesTab();
    ASSERT_TRUE(sim::outlookBar(outlook, &s));
    EXPECT_EQ(s.showTabCalls.size(), calls + 1);

    // Tabs of other panes whose labels differ from it only in case: the first one is hidden,
    // and only that one.
    CWnd upper;
    CWnd lower;
    for (auto [wnd, label] : {std::pair{&upper, L"MERKMALE"}, std::pair{&lower, L"merkmale"}}) {
        // The window is created as a child of the tab control before it is added as a tab; the two
        // new tabs get the indexes 3 and 4.
        ASSERT_TRUE(
            wnd->Create(nullptr, L"", WS_CHILD, RECT{0, 0, 10, 10}, plugin.outlookTabCtrl, 0));
        plugin.outlookTabCtrl->AddControl(wnd, label);
    }
    plugin.hideFeaturesTab();
    ASSERT_TRUE(sim::outlookBar(outlook, &s));
    ASSERT_EQ(s.showTabCalls.size(), calls + 2);
    // Index 3 is MERKMALE: the match ignores case and stops at the first hit, so merkmale at 4
    // stays visible.
    EXPECT_EQ(s.showTabCalls.back().tab, 3);
    EXPECT_FALSE(s.tabs[3].visible);
    EXPECT_TRUE(s.tabs[4].visible);
}

}  // namespace
