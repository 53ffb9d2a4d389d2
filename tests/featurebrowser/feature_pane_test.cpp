#include <gtest/gtest.h>

#include <afxcontrolbars.h>

#include <memory>
#include <vector>

#include <sim/bars.h>
#include <sim/host.h>
#include <sim/model.h>
#include <sim/sim.h>
#include <sim/windows.h>

#include "FeatureDataModel.h"
#include "FeaturePane.h"
#include "FeatureReportDlg.h"
#include "Featurebrowser.h"
#include "description_files.h"

namespace {

// The pane as the plug-in makes it in the host's outlook bar, for a document with a model.
class Pane : public ::testing::Test {
  protected:
    void SetUp() override {
        sim::attachApplication(*document, app);
        document->setCADModel(sim::openModel(testfiles::samplePath("bracket.json")));
        bar = sim::makeOutlookBar(document.get());
        plugin.AddToOutlookBar(bar, std::make_shared<sim::ResourceManager>());
        dataModel = std::make_shared<FeatureDataModel>(document);
        dataModel->populate();
    }

    // What the Features command does to open the pane.
    void open() {
        pane().attachReportWindow(document, dataModel);
        pane().setNotifyOnHide(true);
        pane().ShowPane(TRUE, FALSE, TRUE);
        ASSERT_TRUE(visible());
    }

    FeaturePane& pane() { return plugin.pane; }
    HWND window() { return plugin.pane.GetSafeHwnd(); }
    bool visible() { return sim::isVisible(window()); }
    HWND report() { return pane().reportWindow ? pane().reportWindow->GetSafeHwnd() : nullptr; }
    std::vector<short> hints() const {
        std::vector<short> codes;
        for (auto const& h : app.view()->hints())
            codes.push_back(h.code);
        return codes;
    }
    sim::DockablePaneState paneState() {
        sim::DockablePaneState s;
        EXPECT_TRUE(sim::dockablePane(window(), &s));
        return s;
    }

    sim::Application app;
    std::shared_ptr<sim::Document> document = sim::makeDocument();
    std::shared_ptr<FeatureDataModel> dataModel;
    HWND bar = nullptr;
    Featurebrowser plugin;
};

TEST_F(Pane, TheUsersCloseIsAnnouncedOnceAndThePluginsOwnClosesAreNot) {
    open();
    int const baseShows = paneState().showPaneCalls;
    sim::pressCloseButton(window());
    EXPECT_FALSE(visible());
    // The close button's hide, then the pane's own through its base on the announcing road.
    EXPECT_EQ(paneState().showPaneCalls - baseShows, 2);
    EXPECT_EQ(hints(), (std::vector<short>{17816}));
    EXPECT_EQ(app.view()->hints()[0].document, document);
    EXPECT_GE(sim::invalidations(window()), 1);
    sim::pressCloseButton(window());  // already hidden: nothing more
    EXPECT_EQ(hints().size(), 1u);

    // The command closes it: disarmed first.
    open();
    pane().setNotifyOnHide(false);
    pane().ShowPane(FALSE, FALSE, FALSE);
    EXPECT_FALSE(visible());
    // Hints 5 and 19: the report window is dropped, then the pane hidden.
    open();
    pane().dropReportWindow();
    EXPECT_EQ(report(), nullptr);
    pane().ShowPane(FALSE, FALSE, FALSE);
    EXPECT_FALSE(visible());
    EXPECT_EQ(hints().size(), 1u);
}

TEST_F(Pane, EscapeAndCancelHideThePaneAndAreConsumed) {
    for (WPARAM key : {WPARAM{VK_ESCAPE}, WPARAM{VK_CANCEL}}) {
        SCOPED_TRACE(key);
        open();
        size_t before = hints().size();
        EXPECT_TRUE(sim::postMessage(window(), WM_KEYDOWN, key, 1));
        EXPECT_FALSE(visible());
        EXPECT_EQ(hints().size(), before + 1);
    }
}

TEST_F(Pane, OtherMessagesArePassedOnAndLeaveThePaneShown) {
    open();
    // Flags word 3: both mouse buttons down, the value of VK_CANCEL in a key message.
    EXPECT_FALSE(sim::postMessage(window(), WM_MOUSEMOVE, 3, 0));
    EXPECT_FALSE(sim::postMessage(window(), WM_LBUTTONDOWN, 3, 0));
    EXPECT_FALSE(sim::postMessage(window(), WM_KEYDOWN, 'A', 1));
    EXPECT_FALSE(sim::postMessage(window(), WM_KEYUP, VK_ESCAPE, 1));
    EXPECT_TRUE(visible());
    EXPECT_TRUE(hints().empty());
}

TEST_F(Pane, ShowPaneWaitsForTheFirstAttachAndTheOwnerDocument) {
    pane().ShowPane(TRUE, FALSE, TRUE);
    EXPECT_FALSE(visible());

    pane().m_pOwnerDoc = nullptr;
    pane().attachReportWindow(document, dataModel);
    pane().ShowPane(TRUE, FALSE, TRUE);
    EXPECT_FALSE(visible());
    EXPECT_EQ(paneState().showPaneCalls, 0);
}

TEST_F(Pane, AnAttachWithoutADocumentChangesNothing) {
    pane().attachReportWindow(nullptr, dataModel);
    EXPECT_EQ(pane().document, nullptr);
    EXPECT_EQ(pane().reportWindow, nullptr);
    EXPECT_TRUE(sim::childWindows(window()).empty());
}

TEST_F(Pane, ASecondAttachKeepsTheDocumentAndTheReportWindow) {
    open();
    HWND first = report();
    ASSERT_TRUE(sim::isWindow(first));
    EXPECT_EQ(sim::parentWindow(first), window());
    auto other = sim::makeDocument();
    pane().attachReportWindow(other, dataModel);
    EXPECT_EQ(pane().document, document);
    EXPECT_EQ(report(), first);
    EXPECT_EQ(sim::windowsOfClass("FeatureReportDlg").size(), 1u);

    // A dropped window is made again, for the document the attach names: a second document's
    // data model must not be shown against the first document's components.
    pane().dropReportWindow();
    EXPECT_FALSE(sim::isWindow(first));
    pane().attachReportWindow(other, dataModel);
    ASSERT_TRUE(sim::isWindow(report()));
    EXPECT_EQ(pane().document, other);
    EXPECT_EQ(pane().reportWindow->document, other);
    EXPECT_EQ(sim::windowsOfClass("FeatureReportDlg").size(), 1u);

    // An attach without a document keeps the one the pane has.
    pane().dropReportWindow();
    pane().attachReportWindow(nullptr, dataModel);
    EXPECT_EQ(pane().document, other);
    ASSERT_TRUE(sim::isWindow(report()));
}

TEST_F(Pane, TheReportWindowCoversThePaneAndFollowsItsSize) {
    open();
    RECT p = sim::windowRect(window());
    RECT r = sim::windowRect(report());
    EXPECT_EQ(r.left, p.left);
    EXPECT_EQ(r.top, p.top);
    EXPECT_EQ(r.right - r.left, p.right - p.left);
    EXPECT_EQ(r.bottom - r.top, p.bottom - p.top);
    EXPECT_TRUE(sim::isVisible(report()));

    pane().reportWindow->ShowWindow(SW_HIDE);  // each resize shows it again
    sim::resizeWindow(window(), 350, 420);
    EXPECT_TRUE(sim::isVisible(report()));
    r = sim::windowRect(report());
    EXPECT_EQ(r.left, p.left);
    EXPECT_EQ(r.top, p.top);
    EXPECT_EQ(r.right - r.left, 350);
    EXPECT_EQ(r.bottom - r.top, 420);
    EXPECT_TRUE(sim::isVisible(report()));
}

TEST_F(Pane, ReportRectIsTheRectangleAsCreatedAndIsLeftAloneWithoutAWindow) {
    RECT out{1, 2, 3, 4};
    pane().getReportRect(out);
    EXPECT_EQ(out.left, 1);
    open();
    pane().getReportRect(out);
    // As created from template 145 (origin 10,0, size 409 by 213 dialog units) in the pane,
    // before it was fitted to the pane.
    RECT const p = sim::windowRect(window());
    EXPECT_EQ(out.left, p.left + 15);
    EXPECT_EQ(out.top, p.top);
    EXPECT_EQ(out.right - out.left, 614);
    EXPECT_EQ(out.bottom - out.top, 346);

    pane().dropReportWindow();
    RECT after{1, 2, 3, 4};
    pane().getReportRect(after);
    EXPECT_EQ(after.left, 1);
    EXPECT_EQ(after.top, 2);
    EXPECT_EQ(after.right, 3);
    EXPECT_EQ(after.bottom, 4);
}

TEST_F(Pane, LoadAndSaveStateAnswerTrueAndNeedTheOwnerDocumentAndAModel) {
    auto empty = sim::makeDocument();
    struct Case {
        qrx::IDocument* owner;
        int loads;  // base LoadState calls
        int saves;
    };
    for (Case c : {Case{document.get(), 1, 1}, Case{empty.get(), 0, 1}, Case{nullptr, 0, 0}}) {
        sim::DockablePaneState before = paneState();
        RECT rect = sim::windowRect(window());
        pane().m_pOwnerDoc = c.owner;
        EXPECT_EQ(pane().SaveState(L"Workspace", 0, 1), TRUE);
        EXPECT_EQ(pane().LoadState(L"Workspace", 0, 1), TRUE);
        sim::DockablePaneState after = paneState();
        EXPECT_EQ(after.loadStateCalls - before.loadStateCalls, c.loads);
        EXPECT_EQ(after.saveStateCalls - before.saveStateCalls, c.saves);
        EXPECT_FALSE(visible());
        EXPECT_EQ(sim::windowRect(window()).right, rect.right);
    }
}

TEST_F(Pane, NoHideIsAnnouncedFromSaveStateUntilLoadState) {
    open();
    pane().SaveState();
    sim::pressCloseButton(window());
    EXPECT_FALSE(visible());
    EXPECT_TRUE(hints().empty());
    pane().LoadState();
    pane().ShowPane(TRUE, FALSE, TRUE);
    sim::pressCloseButton(window());
    EXPECT_EQ(hints(), (std::vector<short>{17816}));
}

TEST_F(Pane, AHideWithoutDocumentApplicationOrViewAnnouncesNothing) {
    // The host hides the pane before the first attach.
    pane().setNotifyOnHide(true);
    pane().ShowWindow(SW_SHOW);
    pane().ShowWindow(SW_HIDE);
    EXPECT_TRUE(hints().empty());

    open();
    app.setView(nullptr);
    sim::pressCloseButton(window());
    EXPECT_FALSE(visible());

    open();
    document->setSchema(19, nullptr);
    sim::pressCloseButton(window());
    EXPECT_FALSE(visible());
    EXPECT_TRUE(app.view()->hints().empty());
}

// A document that notes which feature windows still exist when it is released.
class WatchedDocument : public sim::Document {
  public:
    explicit WatchedDocument(size_t* windowsLeft) : windowsLeft_(windowsLeft) {}
    ~WatchedDocument() override {
        *windowsLeft_ = sim::windowsOfClass("FeaturePane").size() +
                        sim::windowsOfClass("FeatureReportDlg").size();
    }

  private:
    size_t* windowsLeft_;
};

TEST(PluginObject, DestroysThePaneBeforeReleasingTheDocumentAndAnnouncesNothing) {
    sim::Application app;
    size_t windowsLeft = 99;
    {
        auto doc = std::make_shared<WatchedDocument>(&windowsLeft);
        sim::attachApplication(*doc, app);
        doc->setCADModel(sim::openModel(testfiles::samplePath("bracket.json")));
        auto plugin = std::make_unique<Featurebrowser>();
        HWND bar = sim::makeOutlookBar(doc.get());
        plugin->AddToOutlookBar(bar, std::make_shared<sim::ResourceManager>());
        plugin->document = doc;
        plugin->dataModel = std::make_shared<FeatureDataModel>(plugin->document);
        plugin->pane.attachReportWindow(plugin->document, plugin->dataModel);
        plugin->pane.setNotifyOnHide(true);
        plugin->pane.ShowPane(TRUE, FALSE, TRUE);
        ASSERT_TRUE(sim::isVisible(plugin->pane.GetSafeHwnd()));
        doc.reset();
        plugin.reset();
    }
    EXPECT_EQ(windowsLeft, 0u);
    EXPECT_TRUE(app.view()->hints().empty());
}

// A document whose last release hides or destroys the Features pane, as a host that closes a
// document's windows with the document; it notes how often that hide reached the base ShowPane.
class ClosingDocument : public sim::Document {
  public:
    enum Action { kHide, kDestroy };
    ClosingDocument(Action action, int* showPaneCalls) : action_(action), calls_(showPaneCalls) {}
    ~ClosingDocument() override {
        std::vector<HWND> panes = sim::windowsOfClass("FeaturePane");
        if (panes.size() != 1)
            return;  // the pane went before its document: the count stays -1
        HWND pane = panes[0];
        sim::DockablePaneState before;
        sim::dockablePane(pane, &before);
        CWnd* wnd = CWnd::FromHandlePermanent(pane);
        if (action_ == kHide) {
            wnd->ShowWindow(SW_HIDE);
            sim::DockablePaneState after;
            sim::dockablePane(pane, &after);
            *calls_ = after.showPaneCalls - before.showPaneCalls;
        } else {
            // A visible child: Windows hides it with WM_SHOWWINDOW before WM_DESTROY.
            wnd->DestroyWindow();
            *calls_ = sim::isWindow(pane) ? -2 : 0;
        }
    }

  private:
    Action action_;
    int* calls_;
};

// The pane's destructor disarms it first: a hide that reaches it while it releases its document
// and report window is not the user's, and runs none of the announcing road.
TEST(PluginObject, AHideThatReachesThePaneWhileItIsDestroyedRunsNoneOfItsHideRoad) {
    for (auto action : {ClosingDocument::kHide, ClosingDocument::kDestroy}) {
        SCOPED_TRACE(action == ClosingDocument::kHide ? "hidden" : "destroyed");
        sim::Application app;
        int showPaneCalls = -1;
        {
            // Only the pane and its report window hold the document, so its last reference
            // goes while the pane is destroyed.
            auto doc = std::make_shared<ClosingDocument>(action, &showPaneCalls);
            sim::attachApplication(*doc, app);
            doc->setCADModel(sim::openModel(testfiles::samplePath("bracket.json")));
            auto plugin = std::make_unique<Featurebrowser>();
            HWND bar = sim::makeOutlookBar(doc.get());
            plugin->AddToOutlookBar(bar, std::make_shared<sim::ResourceManager>());
            auto dataModel = std::make_shared<FeatureDataModel>(doc);
            plugin->pane.attachReportWindow(doc, dataModel);
            plugin->pane.setNotifyOnHide(true);
            plugin->pane.ShowPane(TRUE, FALSE, TRUE);
            ASSERT_TRUE(sim::isVisible(plugin->pane.GetSafeHwnd()));
            dataModel.reset();
            doc.reset();
            plugin.reset();
        }
        EXPECT_EQ(showPaneCalls, 0);
        EXPECT_TRUE(app.view()->hints().empty());
        EXPECT_TRUE(sim::windowsOfClass("FeaturePane").empty());
        EXPECT_TRUE(sim::windowsOfClass("FeatureReportDlg").empty());
    }
}

}  // namespace
