#include <gtest/gtest.h>

#include <afxcontrolbars.h>
#include <afxwin.h>
#include <XTPResizeDialog.h>
#include <qrxui/IWOutlookPane.h>
#include <qrxui/IWView.h>

#include <string>
#include <vector>

#include <sim/sim.h>
#include <mfc_internal.h>
#include <sim/windows.h>

namespace {

HINSTANCE testModule() {
    return sim::moduleHandle(L"platform_test.dll");
}

// A dialog of template 300 that binds two of its controls and notes its start.
class SampleDialog : public CDialog {
  public:
    SampleDialog() : CDialog(300) {}

    BOOL OnInitDialog() override {
        initSawControls = sim::childWindow(m_hWnd, 11) != nullptr;
        BOOL result = CDialog::OnInitDialog();
        boundInInit = frame.GetSafeHwnd() != nullptr;
        return result;
    }

    CStatic frame;
    CButton go;
    CButton missing;
    bool initSawControls = false;
    bool boundInInit = false;
    int exchanges = 0;

  protected:
    void DoDataExchange(CDataExchange* pDX) override {
        ++exchanges;
        CDialog::DoDataExchange(pDX);
        DDX_Control(pDX, 11, frame);
        DDX_Control(pDX, 13, go);
        DDX_Control(pDX, 99, missing);  // not in the template
    }
};

class Dialogs : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, L"", WS_POPUP | WS_VISIBLE,
                                    RECT{200, 100, 900, 600}, nullptr, 0));
    }
    CWnd parent;
};

TEST_F(Dialogs, ControlsComeFromTheTemplateInPixelsOfTheFixedBaseUnit) {
    SampleDialog dlg;
    ASSERT_TRUE(dlg.Create(300, &parent));
    HWND h = dlg.GetSafeHwnd();
    EXPECT_EQ(sim::parentWindow(h), parent.GetSafeHwnd());
    EXPECT_FALSE(sim::isVisible(h));  // the template has no WS_VISIBLE
    // Dialog units: x * 6 / 4 and y * 13 / 8, rounded; relative to the parent's client area.
    RECT r = sim::windowRect(h);
    EXPECT_EQ(r.left, 200 + 15);
    EXPECT_EQ(r.top, 100);
    EXPECT_EQ(r.right - r.left, 150);
    EXPECT_EQ(r.bottom - r.top, 81);

    struct Expected {
        int id;
        const wchar_t* cls;
        const wchar_t* text;
        DWORD style;
        RECT client;
    };
    const Expected controls[] = {
        {11, L"Static", L"", WS_CHILD | 0x7, {6, 13, 66, 39}},
        {12, L"Static", L"Größe", WS_CHILD | WS_VISIBLE | WS_GROUP, {2, 3, 7, 11}},
        {13,
         L"Button",
         L"Go",
         WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_DISABLED | 0x1,
         {75, 49, 105, 65}},
    };
    ASSERT_EQ(sim::childWindows(h).size(), 3u);
    for (const Expected& e : controls) {
        SCOPED_TRACE(e.id);
        HWND c = sim::childWindow(h, e.id);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(sim::windowClass(c), e.cls);
        EXPECT_EQ(sim::windowText(c), e.text);
        EXPECT_EQ(sim::windowStyle(c), e.style);
        RECT cr = sim::windowRect(c);
        dlg.ScreenToClient(&cr);
        EXPECT_EQ(cr.left, e.client.left);
        EXPECT_EQ(cr.top, e.client.top);
        EXPECT_EQ(cr.right, e.client.right);
        EXPECT_EQ(cr.bottom, e.client.bottom);
    }
}

// A control follows its share of each change of the dialog's size, from where it stands.
TEST_F(Dialogs, ResizeDialogMovesAnchoredControlsByTheirShareOfTheGrowth) {
    CXTPResizeDialog dlg(300, &parent);
    ASSERT_TRUE(dlg.Create(300, &parent));
    HWND h = dlg.GetSafeHwnd();
    EXPECT_FALSE(dlg.SetResize(99, CXTPResizeRect(1, 1, 1, 1)));  // no such control
    EXPECT_TRUE(dlg.SetResize(13, CXTPResizeRect(1, 0, 1, 0)));
    EXPECT_TRUE(dlg.SetResize(13, CXTPResizeRect(1, 1, 1, 1)));  // replaces the first anchor
    EXPECT_TRUE(dlg.SetResize(11, CXTPResizeRect(0, 0.5, 1, 1)));
    auto client = [&](int id) {
        RECT r = sim::windowRect(sim::childWindow(h, id));
        dlg.ScreenToClient(&r);
        return std::vector<LONG>{r.left, r.top, r.right, r.bottom};
    };
    sim::resizeWindow(h, 150 + 10, 81 + 20);
    EXPECT_EQ(client(13), (std::vector<LONG>{85, 69, 115, 85}));
    EXPECT_EQ(client(11), (std::vector<LONG>{6, 23, 76, 59}));
    EXPECT_EQ(client(12), (std::vector<LONG>{2, 3, 7, 11}));  // not anchored
    sim::resizeWindow(h, 150, 81);
    EXPECT_EQ(client(13), (std::vector<LONG>{75, 49, 105, 65}));
    EXPECT_EQ(client(11), (std::vector<LONG>{6, 13, 66, 39}));
}

TEST_F(Dialogs, InitDialogRunsDataExchangeWhichBindsTheMembers) {
    SampleDialog dlg;
    ASSERT_TRUE(dlg.Create(300, &parent));
    EXPECT_TRUE(dlg.initSawControls);
    EXPECT_TRUE(dlg.boundInInit);
    EXPECT_EQ(dlg.exchanges, 1);
    EXPECT_EQ(dlg.frame.GetSafeHwnd(), sim::childWindow(dlg.GetSafeHwnd(), 11));
    EXPECT_EQ(CWnd::FromHandle(sim::childWindow(dlg.GetSafeHwnd(), 13)), &dlg.go);
    EXPECT_EQ(CWnd::FromHandle(dlg.go.GetSafeHwnd()), &dlg.go);
    EXPECT_EQ(dlg.missing.GetSafeHwnd(), nullptr);
    // The member without a window takes every operation without effect.
    dlg.missing.SetWindowPos(nullptr, 0, 0, 10, 10, SWP_NOZORDER);
    dlg.missing.SetWindowText(L"x");
    // A second exchange leaves the bound members alone.
    dlg.UpdateData(FALSE);
    EXPECT_EQ(dlg.exchanges, 2);
    EXPECT_EQ(CWnd::FromHandle(sim::childWindow(dlg.GetSafeHwnd(), 13)), &dlg.go);
    // The members' windows go with the dialog's.
    dlg.DestroyWindow();
    EXPECT_EQ(dlg.go.GetSafeHwnd(), nullptr);
    EXPECT_EQ(dlg.frame.GetSafeHwnd(), nullptr);
}

TEST_F(Dialogs, TemplateIsLookedForInTheResourceHandleFirstThenInEveryLibrary) {
    SampleDialog found;
    EXPECT_NE(AfxGetResourceHandle(), testModule());
    EXPECT_TRUE(found.Create(300, &parent));  // the resource chain finds it
    AfxSetResourceHandle(testModule());
    EXPECT_EQ(AfxGetModuleState()->m_hCurrentResourceHandle, testModule());
    SampleDialog direct;
    EXPECT_TRUE(direct.Create(300, &parent));
    sim::reset();
    EXPECT_NE(AfxGetResourceHandle(), testModule());
}

TEST_F(Dialogs, MissingTemplateMissingParentAndSecondCreateFail) {
    SampleDialog dlg;
    EXPECT_FALSE(dlg.Create(999, &parent));
    EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);
    EXPECT_FALSE(dlg.Create(300, nullptr));  // a child template needs a parent
    EXPECT_EQ(dlg.exchanges, 0);
    ASSERT_TRUE(dlg.Create(300, &parent));
    EXPECT_FALSE(dlg.Create(300, &parent));
}

TEST_F(Dialogs, VisibleTemplateIsShownAfterInitDialog) {
    CDialog popup;
    ASSERT_TRUE(popup.Create(301, nullptr));
    EXPECT_TRUE(popup.IsWindowVisible());
    EXPECT_EQ(sim::windowText(popup.GetSafeHwnd()), L"Pop-up");
    EXPECT_TRUE(sim::childWindows(popup.GetSafeHwnd()).empty());
}

// A pane as the feature browser's: its ShowPane guard and the notes of its hides.
class GuardedPane : public CDockablePane {
  public:
    void ShowPane(BOOL show, BOOL delay, BOOL activate) override {
        shows.push_back(show);
        if (allow)
            CDockablePane::ShowPane(show, delay, activate);
    }
    bool allow = true;
    std::vector<BOOL> shows;
};

TEST_F(Dialogs, DockablePaneRecordsItsStylesAndHidesOnItsCloseButton) {
    GuardedPane pane;
    ASSERT_TRUE(pane.Create(L"Features", &parent, RECT{0, 0, 200, 300}, TRUE, 4711,
                            WS_CHILD | CBRS_LEFT, AFX_CBRS_REGULAR_TABS,
                            AFX_DEFAULT_DOCKING_PANE_STYLE));
    HWND h = pane.GetSafeHwnd();
    sim::DockablePaneState s;
    ASSERT_TRUE(sim::dockablePane(h, &s));
    EXPECT_EQ(s.caption, L"Features");
    EXPECT_TRUE(s.hasGripper);
    EXPECT_EQ(s.id, 4711u);
    EXPECT_EQ(s.style, 0x40001400u);
    EXPECT_EQ(s.tabbedStyle, 0x20u);
    EXPECT_EQ(s.controlBarStyle, 0xFu);
    EXPECT_EQ(sim::windowText(h), L"Features");
    EXPECT_FALSE(sim::isVisible(h));
    EXPECT_FALSE(sim::dockablePane(parent.GetSafeHwnd(), nullptr));

    pane.ShowPane(TRUE, FALSE, TRUE);
    EXPECT_TRUE(sim::isVisible(h));
    sim::pressCloseButton(h);  // through the virtual ShowPane, so the override sees it
    EXPECT_FALSE(sim::isVisible(h));
    EXPECT_TRUE(sim::isWindow(h));  // hidden, not destroyed
    EXPECT_EQ(pane.shows, (std::vector<BOOL>{TRUE, FALSE}));
    pane.allow = false;
    pane.ShowPane(TRUE, FALSE, TRUE);
    EXPECT_FALSE(sim::isVisible(h));
}

TEST_F(Dialogs, DockablePaneFloatsDocksAndCountsItsStateCalls) {
    GuardedPane pane;
    ASSERT_TRUE(pane.Create(L"P", &parent, RECT{0, 0, 200, 300}, TRUE, 1, WS_CHILD));
    pane.EnableDocking(0);
    EXPECT_TRUE(pane.FloatPane(CRect(1515, 100, 1915, 730), DM_STANDARD, false));
    EXPECT_TRUE(pane.LoadState(L"Workspace"));
    EXPECT_TRUE(pane.SaveState(L"Workspace", 2, 3));
    EXPECT_TRUE(pane.SaveState());
    sim::DockablePaneState s;
    ASSERT_TRUE(sim::dockablePane(pane.GetSafeHwnd(), &s));
    EXPECT_EQ(s.enabledAlignment, 0u);
    EXPECT_TRUE(s.floating);
    EXPECT_EQ(s.dockMethod, 5);
    EXPECT_EQ(s.floatRect.left, 1515);
    EXPECT_EQ(s.loadStateCalls, 1);
    EXPECT_EQ(s.saveStateCalls, 2);
    RECT r = sim::windowRect(pane.GetSafeHwnd());
    EXPECT_EQ(r.left, 1515);
    EXPECT_EQ(r.bottom, 730);
    EXPECT_FALSE(sim::isVisible(pane.GetSafeHwnd()));  // not shown yet
    EXPECT_EQ(sim::windowsOfClass("CDockablePane"), std::vector<HWND>{pane.GetSafeHwnd()});
    EXPECT_EQ(sim::windowsOfClass("CDialog"), std::vector<HWND>{});
}

TEST_F(Dialogs, HostPaneTemplatesAreTheirWindowClassAndTheHostInterface) {
    qrxui::IWOutlookPane<CDockablePane> pane;
    EXPECT_EQ(pane.m_pOwnerDoc, nullptr);
    ASSERT_TRUE(pane.Create(L"P", &parent, RECT{0, 0, 20, 30}, TRUE, 1, WS_CHILD));
    CWnd* found = CWnd::FromHandle(pane.GetSafeHwnd());
    auto* host = dynamic_cast<qrx::IOutlookPane*>(found);
    ASSERT_EQ(host, static_cast<qrx::IOutlookPane*>(&pane));
    host->OnUpdate(nullptr);  // the host's defaults do nothing
    host->OnActivateChange(true);
    qrxui::IWView<CWnd> view;
    EXPECT_EQ(view.m_pOwnerDoc, nullptr);
    EXPECT_EQ(dynamic_cast<qrxui::IWView<CWnd>*>(found), nullptr);
}

}  // namespace
