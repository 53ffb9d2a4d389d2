/*
 * Checks the simulated windows against the rules of Windows for creation, visibility, size,
 * message routing, focus, destruction and ownership by CWnd objects. Probe and its subclasses
 * write an entry from their handlers to a shared journal, which the Windows fixture points at its
 * own log while a test runs, so that the order of messages compares as one list. SelfDestroying
 * instead destroys its window or deletes itself inside a handler, to show that the sender does not
 * touch what is gone. Screen, colour and key state come from sim and go back to defaults on a
 * reset.
 */
#include <gtest/gtest.h>

#include <afxwin.h>

#include <string>
#include <vector>

#include <mfc_internal.h>
#include <window_registry.h>
#include <sim/sim.h>
#include <sim/ui.h>
#include <sim/windows.h>

namespace {

// Null outside the fixture's tests, where note() drops its entries; a Probe may therefore be used
// without the fixture.
std::vector<std::string>* journal = nullptr;

void note(std::string const& entry) {
    if (journal)
        journal->push_back(entry);
}

// A window that notes every message its map handles, and may consume keys.
class Probe : public CWnd {
    DECLARE_DYNAMIC(Probe)

  public:
    explicit Probe(std::string name) : name_(std::move(name)) {}

    // TRUE ends the handling of a key before it is dispatched. Only a key-down can be consumed,
    // and the default key 0 matches no real key.
    BOOL PreTranslateMessage(MSG* msg) override {
        note(name_ + ".pre " + std::to_string(msg->message));
        return msg->message == WM_KEYDOWN && msg->wParam == consumeKey;
    }

    // The answer of OnCreate: 0 lets the creation go on, -1 refuses it.
    int createResult = 0;
    // Destroys the window from inside OnCreate, so that creation must fail even when the answer is
    // 0.
    bool destroyInCreate = false;
    WPARAM consumeKey = 0;
    // The Control key's state as the key-down handler saw it, negative when held. It keeps its old
    // value when a key-down never reaches the handler.
    SHORT controlStateAtKey = 0;

  protected:
    // The entry is written before the window is destroyed, so "create" comes ahead of "destroy" in
    // the journal.
    afx_msg int OnCreate(LPCREATESTRUCT cs) {
        note(name_ + ".create " + std::to_string(cs->cx) + "x" + std::to_string(cs->cy));
        if (destroyInCreate)
            DestroyWindow();
        return createResult;
    }
    afx_msg void OnSize(UINT, int cx, int cy) {
        note(name_ + ".size " + std::to_string(cx) + "x" + std::to_string(cy));
    }
    afx_msg void OnShowWindow(BOOL show, UINT) { note(name_ + ".show " + std::to_string(show)); }
    afx_msg void OnDestroy() { note(name_ + ".destroy"); }
    afx_msg LRESULT OnKey(WPARAM key, LPARAM) {
        controlStateAtKey = GetKeyState(VK_CONTROL);
        note(name_ + ".key " + std::to_string(key));
        return 0;
    }
    afx_msg LRESULT OnKeyUp(WPARAM key, LPARAM) {
        note(name_ + ".keyup " + std::to_string(key));
        return 0;
    }
    void onButton() { note(name_ + ".button"); }
    // The value stored through result becomes the answer of the SendMessageW call that carried
    // WM_NOTIFY.
    void onClick(NMHDR* header, LRESULT* result) {
        note(name_ + ".click " + std::to_string(header->idFrom));
        *result = 7;
    }

    std::string name_;

    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNAMIC(Probe, CWnd)

BEGIN_MESSAGE_MAP(Probe, CWnd)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_SHOWWINDOW()
ON_WM_DESTROY()
ON_MESSAGE(WM_KEYDOWN, OnKey)
ON_MESSAGE(WM_KEYUP, OnKeyUp)
ON_BN_CLICKED(5, onButton)
ON_NOTIFY(NM_CLICK, 6, onClick)
END_MESSAGE_MAP()

// Overrides one handler in its own map; the rest come from Probe's map.
class SizeOnly : public Probe {
    DECLARE_DYNAMIC(SizeOnly)

  public:
    SizeOnly() : Probe("derived") {}

  protected:
    // The handler is not virtual, so this one hides Probe's. It is reached through the entry in
    // SizeOnly's own map, which is searched before Probe's.
    afx_msg void OnSize(UINT, int cx, int cy) { note("derived.own-size " + std::to_string(cx)); }

    DECLARE_MESSAGE_MAP()
};

// The dynamic form gives a class its name and its place in the chain but no factory, so
// CreateObject() on it answers null.
IMPLEMENT_DYNAMIC(SizeOnly, Probe)

BEGIN_MESSAGE_MAP(SizeOnly, Probe)
ON_WM_SIZE()
END_MESSAGE_MAP()

// Notes at WM_DESTROY whether the window still carries WS_VISIBLE.
class VisibleAtDestroy : public Probe {
    DECLARE_DYNAMIC(VisibleAtDestroy)

  public:
    explicit VisibleAtDestroy(std::string name) : Probe(std::move(name)) {}

  protected:
    // While WM_DESTROY is handled the object still has its handle, so the style can be read here.
    afx_msg void OnDestroy() {
        note(name_ + ".destroy " +
             ((sim::windowStyle(m_hWnd) & WS_VISIBLE) ? "visible" : "hidden"));
    }

    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNAMIC(VisibleAtDestroy, Probe)

BEGIN_MESSAGE_MAP(VisibleAtDestroy, Probe)
ON_WM_DESTROY()
END_MESSAGE_MAP()

class Windows : public ::testing::Test {
  protected:
    void SetUp() override { journal = &log; }
    // Detaches the journal before the fixture and its log are gone, so that no later note writes
    // into freed memory.
    void TearDown() override { journal = nullptr; }

    // A visible top-level window at (100, 50), 300 by 200.
    static void makeTop(CWnd& w) {
        // A failed ASSERT in a helper leaves the helper only. The calling test runs on with a
        // window that was not created.
        ASSERT_TRUE(w.CreateEx(0, nullptr, L"top", WS_POPUP | WS_VISIBLE, RECT{100, 50, 400, 250},
                               nullptr, 0));
    }
    static void makeChild(CWnd& w, CWnd& parent, UINT id, DWORD style = WS_CHILD | WS_VISIBLE) {
        // The rectangle is relative to the parent: 50 by 30 at (10, 20).
        ASSERT_TRUE(w.Create(nullptr, L"child", style, RECT{10, 20, 60, 50}, &parent, id));
    }

    std::vector<std::string> log;
};

TEST_F(Windows, CreationSendsCreateSizeAndShowInThatOrder) {
    Probe w("w");
    makeTop(w);
    // RECT holds edges, so the width is 400 - 100 = 300 and the height 250 - 50 = 200.
    EXPECT_EQ(log, (std::vector<std::string>{"w.create 300x200", "w.size 300x200", "w.show 1"}));
    EXPECT_TRUE(w.IsWindowVisible());
    EXPECT_EQ(CWnd::FromHandle(w.GetSafeHwnd()), &w);
}

TEST_F(Windows, CreateRefusedByOnCreateLeavesNoWindow) {
    for (bool destroyInCreate : {false, true}) {
        SCOPED_TRACE(destroyInCreate ? "destroyed in OnCreate" : "OnCreate answers -1");
        log.clear();
        Probe w("w");
        // In the second round OnCreate answers success, so only the window's disappearance can
        // make CreateEx fail.
        w.createResult = destroyInCreate ? 0 : -1;
        w.destroyInCreate = destroyInCreate;
        EXPECT_FALSE(
            w.CreateEx(0, nullptr, L"", WS_POPUP | WS_VISIBLE, RECT{0, 0, 10, 10}, nullptr, 0));
        EXPECT_EQ(w.GetSafeHwnd(), nullptr);
        // Both ways leave the same trace: no size or show message after the refusal, and exactly
        // one WM_DESTROY.
        EXPECT_EQ(log, (std::vector<std::string>{"w.create 10x10", "w.destroy"}));
    }
}

TEST_F(Windows, ChildWithoutParentWindowIsNotCreated) {
    CWnd parent;  // no window
    Probe child("c");
    EXPECT_FALSE(child.Create(nullptr, L"", WS_CHILD, RECT{0, 0, 1, 1}, &parent, 1));
    EXPECT_EQ(child.GetSafeHwnd(), nullptr);
    // Nor any window of a parent that is gone.
    CWnd gone;
    makeTop(gone);
    qrxplat::WindowSpec spec;
    // The handle has to be copied while the window lives. Read after DestroyWindow it would be
    // null, and the call would ask for a window without a parent instead of one with a dead
    // parent.
    spec.parent = gone.GetSafeHwnd();
    gone.DestroyWindow();
    EXPECT_EQ(qrxplat::createWindow(spec), nullptr);
}

TEST_F(Windows, DerivedMapComesFirstAndTheBaseMapStillAnswers) {
    SizeOnly w;
    makeTop(w);
    // Creation and showing are answered by Probe's handlers under the name SizeOnly passes up;
    // only the size entry comes from the derived map.
    EXPECT_EQ(log, (std::vector<std::string>{"derived.create 300x200", "derived.own-size 300",
                                             "derived.show 1"}));
    EXPECT_TRUE(w.IsKindOf(RUNTIME_CLASS(Probe)));
}

TEST_F(Windows, ShowWindowSendsShowOnlyOnAChangeOfVisibility) {
    Probe w("w");
    makeTop(w);
    log.clear();
    // The answer is the visibility before the call, not success. Of the four calls here only the
    // first hide and the last show change anything, hence two entries.
    EXPECT_TRUE(w.ShowWindow(SW_SHOW));  // was visible
    w.ShowWindow(SW_HIDE);
    w.ShowWindow(SW_HIDE);
    w.ShowWindow(SW_SHOWNA);
    EXPECT_EQ(log, (std::vector<std::string>{"w.show 0", "w.show 1"}));
    // SetWindowPos shows and hides without WM_SHOWWINDOW, as on Windows.
    log.clear();
    w.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_FALSE(w.IsWindowVisible());
    w.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_TRUE(w.IsWindowVisible());
    EXPECT_TRUE(log.empty());
}

TEST_F(Windows, SizeIsSentOnlyWhenTheSizeChangesWithTheNewClientSize) {
    Probe w("w");
    makeTop(w);
    log.clear();
    w.SetWindowPos(nullptr, 5, 5, 300, 200, SWP_NOZORDER);  // moved only
    w.SetWindowPos(nullptr, 0, 0, 120, 80, SWP_NOMOVE | SWP_NOZORDER);
    // SWP_NOSIZE makes the 1 by 1 meaningless, so no WM_SIZE follows. The move to (9, 9) is what
    // the rectangle below starts from.
    w.SetWindowPos(nullptr, 9, 9, 1, 1, SWP_NOSIZE);
    sim::resizeWindow(w.GetSafeHwnd(), 640, 480);
    EXPECT_EQ(log, (std::vector<std::string>{"w.size 120x80", "w.size 640x480"}));
    RECT r;
    w.GetWindowRect(&r);
    EXPECT_EQ(r.left, 9);
    EXPECT_EQ(r.right, 9 + 640);
    EXPECT_EQ(r.bottom - r.top, 480);
}

TEST_F(Windows, ChildRectanglesAreInScreenCoordinatesAndFollowTheParent) {
    CWnd top;
    CWnd child;
    makeTop(top);
    makeChild(child, top, 3);
    RECT r;
    child.GetWindowRect(&r);
    // The parent's corner (100, 50) plus the child's (10, 20) gives (110, 70), and the width of 50
    // puts the right edge at 160.
    EXPECT_EQ(r.left, 110);
    EXPECT_EQ(r.top, 70);
    EXPECT_EQ(r.right, 160);
    // With the parent at the screen's origin, screen and client coordinates are the same, so
    // ScreenToClient leaves the rectangle as it is. After the move to (100, 100) below they
    // differ, and the conversion must take 100 off again.
    top.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    child.GetWindowRect(&r);
    EXPECT_EQ(r.left, 10);
    top.ScreenToClient(&r);
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.bottom, 50);
    top.SetWindowPos(nullptr, 100, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    child.GetWindowRect(&r);
    EXPECT_EQ(r.left, 110);
    EXPECT_EQ(r.top, 120);
    top.ScreenToClient(&r);
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.top, 20);
    EXPECT_EQ(sim::parentWindow(child.GetSafeHwnd()), top.GetSafeHwnd());
    EXPECT_EQ(sim::childWindow(top.GetSafeHwnd(), 3), child.GetSafeHwnd());
    EXPECT_EQ(sim::controlId(child.GetSafeHwnd()), 3);
    // A hidden parent hides its visible child.
    top.ShowWindow(SW_HIDE);
    EXPECT_FALSE(child.IsWindowVisible());
    // The child keeps its own WS_VISIBLE bit. IsWindowVisible also takes the parent into account,
    // so the two answers may differ.
    EXPECT_TRUE(sim::windowStyle(child.GetSafeHwnd()) & WS_VISIBLE);
}

TEST_F(Windows, PreTranslateRunsFromTheFocusWindowUpBeforeDispatch) {
    Probe top("top");
    Probe child("child");
    makeTop(top);
    makeChild(child, top, 4);
    log.clear();
    // Gives the child the focus and sends a key-down and a key-up with Control held. Each passes
    // PreTranslateMessage from the child up to the top before the child's handler gets it.
    sim::pressKey(child.GetSafeHwnd(), 'A', true);
    EXPECT_EQ(sim::focusWindow(), child.GetSafeHwnd());
    std::string down = std::to_string(WM_KEYDOWN);
    std::string up = std::to_string(WM_KEYUP);
    EXPECT_EQ(log,
              (std::vector<std::string>{"child.pre " + down, "top.pre " + down, "child.key 65",
                                        "child.pre " + up, "top.pre " + up, "child.keyup 65"}));
    // GetKeyState sets the high bit of its 16-bit answer for a key that is down, which makes it
    // negative.
    EXPECT_LT(child.controlStateAtKey, 0);
    EXPECT_GE(GetKeyState(VK_CONTROL), 0);  // released after the press

    // A parent that consumes the key-down: the child never sees it; the key-up still arrives.
    log.clear();
    top.consumeKey = VK_ESCAPE;
    sim::pressKey(child.GetSafeHwnd(), VK_ESCAPE);
    EXPECT_EQ(log,
              (std::vector<std::string>{"child.pre " + down, "top.pre " + down, "child.pre " + up,
                                        "top.pre " + up, "child.keyup 27"}));
    // An unchanged value is further proof that the second key-down did not reach the child's
    // handler, which would have overwritten it.
    EXPECT_EQ(child.controlStateAtKey, static_cast<SHORT>(0xFF80));  // from the first press

    log.clear();
    // The top window still consumes Escape, so the answer is true; the mouse message is consumed
    // by no one, so it is false.
    EXPECT_TRUE(sim::postMessage(child.GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE));
    EXPECT_FALSE(sim::postMessage(child.GetSafeHwnd(), WM_LBUTTONDOWN, 3));
}

TEST_F(Windows, CommandsAndNotificationsReachTheParentsMapByControlId) {
    Probe top("top");
    CWnd button;
    CWnd other;
    makeTop(top);
    makeChild(button, top, 5);
    makeChild(other, top, 9);
    log.clear();
    sim::clickButton(button.GetSafeHwnd());
    sim::clickButton(other.GetSafeHwnd());  // no entry for 9
    NMHDR click{nullptr, 6, NM_CLICK};
    HWND h = top.GetSafeHwnd();
    // 7 is what onClick stores as its result. An entry is found by code and control id together.
    EXPECT_EQ(SendMessageW(h, WM_NOTIFY, 6, reinterpret_cast<LPARAM>(&click)), 7);
    // Each of these two differs from the entry in one part: first the id, then the code. Neither
    // may reach onClick, and the last call, with a null header, may not either.
    NMHDR wrongId{nullptr, 5, NM_CLICK};
    SendMessageW(h, WM_NOTIFY, 5, reinterpret_cast<LPARAM>(&wrongId));
    NMHDR wrongCode{nullptr, 6, NM_FIRST - 3};
    SendMessageW(h, WM_NOTIFY, 6, reinterpret_cast<LPARAM>(&wrongCode));
    SendMessageW(h, WM_NOTIFY, 6, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"top.button", "top.click 6"}));
}

TEST_F(Windows, DestroyWindowSendsDestroyParentFirstAndForgetsTheChildren) {
    Probe top("top");
    Probe child("child");
    makeTop(top);
    makeChild(child, top, 1);
    // DestroyWindow clears the handles in the objects, so they are saved here for the checks
    // afterwards.
    HWND topHandle = top.GetSafeHwnd();
    HWND childHandle = child.GetSafeHwnd();
    // Moves the focus to the child, so that its destruction has a focus to take away.
    sim::pressKey(childHandle, 'A');
    log.clear();
    EXPECT_TRUE(top.DestroyWindow());
    EXPECT_EQ(sim::focusWindow(), nullptr);  // the focus went with its window
    EXPECT_EQ(log, (std::vector<std::string>{"top.destroy", "child.destroy"}));
    EXPECT_EQ(top.GetSafeHwnd(), nullptr);
    EXPECT_EQ(child.GetSafeHwnd(), nullptr);
    EXPECT_FALSE(IsWindow(topHandle));
    EXPECT_FALSE(IsWindow(childHandle));
    EXPECT_EQ(CWnd::FromHandle(childHandle), nullptr);
}

// Windows hides the window it destroys first: a visible child as ShowWindow(SW_HIDE) does, so
// it gets WM_SHOWWINDOW before WM_DESTROY; a top-level window without the message. Its
// children are destroyed as they are.
TEST_F(Windows, DestroyWindowHidesAVisibleChildWithShowWindowFirst) {
    struct Case {
        const char* name;
        bool destroyTop;
        DWORD childStyle;
        std::vector<std::string> expected;
    };
    const DWORD shown = WS_CHILD | WS_VISIBLE;
    // Only the window that DestroyWindow is called on is hidden. The grandchild therefore still
    // reads as visible in each case, and the child does too when the top window is the one
    // destroyed.
    for (Case const& c : {
             Case{"a visible child",
                  false,
                  shown,
                  {"child.show 0", "child.destroy hidden", "grand.destroy visible"}},
             Case{"a hidden child",
                  false,
                  WS_CHILD,
                  {"child.destroy hidden", "grand.destroy visible"}},
             Case{"a top-level window",
                  true,
                  shown,
                  {"top.destroy hidden", "child.destroy visible", "grand.destroy visible"}},
         }) {
        SCOPED_TRACE(c.name);
        VisibleAtDestroy top("top");
        VisibleAtDestroy child("child");
        VisibleAtDestroy grand("grand");
        makeTop(top);
        makeChild(child, top, 1, c.childStyle);
        makeChild(grand, child, 2);
        log.clear();
        // Both operands are lvalues of one type, so the conditional picks the object itself and
        // not a copy.
        EXPECT_TRUE((c.destroyTop ? top : child).DestroyWindow());
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(child.GetSafeHwnd(), nullptr);
        EXPECT_EQ(grand.GetSafeHwnd(), nullptr);
    }
}

TEST_F(Windows, AWindowObjectDestroyedFirstDestroysItsWindow) {
    CWnd top;
    makeTop(top);
    // Declared outside the block, so the handle can still be tested once the object that owned the
    // window is gone.
    HWND child;
    {
        CWnd inner;
        makeChild(inner, top, 2);
        child = inner.GetSafeHwnd();
    }
    EXPECT_FALSE(IsWindow(child));
    EXPECT_TRUE(sim::childWindows(top.GetSafeHwnd()).empty());
}

TEST_F(Windows, OperationsWithoutAWindowChangeNothing) {
    CWnd none;
    // Four different values, so that any write by the calls below would show.
    RECT r{1, 2, 3, 4};
    none.GetWindowRect(&r);
    none.ScreenToClient(&r);
    EXPECT_EQ(r.left, 1);
    EXPECT_EQ(r.bottom, 4);
    EXPECT_FALSE(none.SetWindowPos(nullptr, 0, 0, 1, 1, SWP_SHOWWINDOW));
    EXPECT_FALSE(none.ShowWindow(SW_SHOW));
    EXPECT_FALSE(none.IsWindowVisible());
    EXPECT_FALSE(none.DestroyWindow());
    // These two have no answer to check; it is enough that they return without a window to act on.
    none.InvalidateRect(nullptr);
    none.SetWindowText(L"x");
    EXPECT_EQ(none.SetIcon(nullptr, TRUE), nullptr);
    EXPECT_EQ(SendMessageW(nullptr, WM_CLOSE, 0, 0), 0);
    EXPECT_FALSE(InvalidateRect(nullptr, nullptr, TRUE));
}

TEST_F(Windows, DefaultProcessingKeepsTextIconsAndClosesTheWindow) {
    CWnd w;
    makeTop(w);
    w.SetWindowText(L"Merkmale");
    EXPECT_EQ(sim::windowText(w.GetSafeHwnd()), L"Merkmale");
    w.InvalidateRect(nullptr);
    // One request goes through the object and one through the plain function; both count for the
    // same window.
    InvalidateRect(w.GetSafeHwnd(), nullptr, TRUE);
    EXPECT_EQ(sim::invalidations(w.GetSafeHwnd()), 2);
    HWND h = w.GetSafeHwnd();
    sim::pressCloseButton(h);  // WM_CLOSE: default processing destroys a plain window
    EXPECT_FALSE(sim::isWindow(h));
    EXPECT_EQ(w.GetSafeHwnd(), nullptr);
}

TEST_F(Windows, FromHandleOfAnUnownedWindowIsOneObjectUntilSubclassed) {
    CWnd top;
    makeTop(top);
    // A button as a dialog template makes it: a window without an object.
    qrxplat::WindowSpec button;
    button.windowClass = L"Button";
    button.style = WS_CHILD | WS_VISIBLE;
    button.parent = top.GetSafeHwnd();
    button.id = 8;
    HWND h = qrxplat::createWindow(button);
    ASSERT_NE(h, nullptr);
    // The permanent lookup finds only an object that owns the window. FromHandle makes up a
    // temporary one and gives the same pointer when asked again.
    EXPECT_EQ(CWnd::FromHandlePermanent(h), nullptr);
    CWnd* temporary = CWnd::FromHandle(h);
    ASSERT_NE(temporary, nullptr);
    EXPECT_EQ(CWnd::FromHandle(h), temporary);
    Probe owner("owner");
    CWnd other;
    // From here on FromHandle answers the owner in place of the temporary object, so the temporary
    // pointer is not used any more. A window has one owner, hence the refusal of the second
    // object.
    EXPECT_TRUE(qrxplat::takeOverWindow(owner, h));
    EXPECT_FALSE(qrxplat::takeOverWindow(other, h));  // owned already
    EXPECT_EQ(CWnd::FromHandle(h), &owner);
    EXPECT_NE(dynamic_cast<Probe*>(CWnd::FromHandle(h)), nullptr);
}

TEST(RuntimeClasses, KindAndDowncastFollowTheClassChain) {
    SizeOnly derived;
    CWnd plain;
    // Held as a plain CObject, so the casts below must find the class at run time and not from the
    // static type.
    CObject* asObject = &derived;
    EXPECT_STREQ(derived.GetRuntimeClass()->m_lpszClassName, "SizeOnly");
    EXPECT_TRUE(derived.IsKindOf(RUNTIME_CLASS(CWnd)));
    EXPECT_TRUE(derived.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(plain.IsKindOf(RUNTIME_CLASS(Probe)));
    EXPECT_FALSE(derived.IsKindOf(RUNTIME_CLASS(CDialog)));
    EXPECT_EQ(DYNAMIC_DOWNCAST(Probe, asObject), &derived);
    EXPECT_EQ(DYNAMIC_DOWNCAST(CDialog, asObject), nullptr);
    EXPECT_EQ(DYNAMIC_DOWNCAST(CWnd, static_cast<CObject*>(nullptr)), nullptr);
    EXPECT_EQ(RUNTIME_CLASS(SizeOnly)->CreateObject(), nullptr);  // not creatable by name
    EXPECT_EQ(dynamic_cast<SizeOnly*>(asObject), &derived);
}

TEST(SystemState, ScreenColoursKeysAndClipboardComeFromSimAndReset) {
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), RGB(0, 120, 215));
    sim::setScreenWidth(2560);
    sim::setSysColor(COLOR_HIGHLIGHTTEXT, RGB(1, 2, 3));
    sim::setKeyDown(VK_CONTROL, true);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 2560);
    // A COLORREF keeps red in its lowest byte, so RGB(1, 2, 3) reads as 0x030201.
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHTTEXT), 0x030201u);
    EXPECT_LT(GetKeyState(VK_CONTROL), 0);
    sim::reset();
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHTTEXT), RGB(255, 255, 255));
    EXPECT_EQ(GetKeyState(VK_CONTROL), 0);
}

TEST(SystemState, ResetDestroysEveryWindowButMakesTheMainWindowAgain) {
    CWnd w;
    ASSERT_TRUE(w.CreateEx(0, nullptr, L"", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0));
    sim::reset();
    // The object outlives its window here. The reset must have cleared its handle, or the
    // destructor would act on a dead one.
    EXPECT_EQ(w.GetSafeHwnd(), nullptr);
    EXPECT_TRUE(sim::isWindow(sim::mainWindow()));
    EXPECT_TRUE(sim::isVisible(sim::mainWindow()));
}

}  // namespace

namespace {

// A window that acts on itself from inside its own handlers.
class SelfDestroying : public CWnd {
  public:
    enum Where { kNowhere, kOnSize, kOnShow, kPreTranslate, kDeleteOnClose };
    // The tests set this after creation, so that the messages sent while the window is being made
    // do not set it off.
    Where where = kNowhere;
    int sizes = 0;
    int lastCx = -1;

    BOOL PreTranslateMessage(MSG* msg) override {
        if (where == kPreTranslate && msg->message == WM_KEYDOWN) {
            DestroyWindow();
            return FALSE;  // not consumed: dispatch finds no window
        }
        return FALSE;
    }

  protected:
    afx_msg void OnSize(UINT, int cx, int) {
        ++sizes;
        lastCx = cx;
        if (where == kOnSize)
            DestroyWindow();
    }
    afx_msg void OnShowWindow(BOOL, UINT) {
        if (where == kOnShow)
            DestroyWindow();
    }
    // Allowed only for an object made with new. After the delete neither this handler nor the
    // sender may touch the object again.
    afx_msg void OnClose() {
        if (where == kDeleteOnClose)
            delete this;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SelfDestroying, CWnd)
ON_WM_SIZE()
ON_WM_SHOWWINDOW()
ON_WM_CLOSE()
END_MESSAGE_MAP()

}  // namespace

TEST(WindowLifetime, AWindowDestroyedInsideItsOwnHandlerIsGoneAndNothingElseReachesIt) {
    CWnd top;
    ASSERT_TRUE(
        top.CreateEx(0, nullptr, L"", WS_POPUP | WS_VISIBLE, RECT{0, 0, 100, 100}, nullptr, 0));
    for (auto where :
         {SelfDestroying::kOnSize, SelfDestroying::kOnShow, SelfDestroying::kPreTranslate}) {
        SCOPED_TRACE(where);
        SelfDestroying w;
        ASSERT_TRUE(w.Create(nullptr, L"", WS_CHILD, RECT{0, 0, 10, 10}, &top, 1));
        w.where = where;
        HWND h = w.GetSafeHwnd();
        // Each action is chosen to send its message: 10 by 10 grows to 20 by 20, a child created
        // hidden is shown, and a key is pressed.
        if (where == SelfDestroying::kOnSize)
            w.SetWindowPos(nullptr, 0, 0, 20, 20, SWP_NOZORDER);
        else if (where == SelfDestroying::kOnShow)
            w.ShowWindow(SW_SHOW);
        else
            sim::pressKey(h, VK_ESCAPE);
        EXPECT_FALSE(IsWindow(h));
        EXPECT_EQ(w.GetSafeHwnd(), nullptr);
        EXPECT_FALSE(sim::isVisible(h));
        // The old handle must be harmless: a message to it reaches no handler and answers 0.
        EXPECT_EQ(SendMessageW(h, WM_SIZE, 0, 0), 0);
        EXPECT_TRUE(sim::childWindows(top.GetSafeHwnd()).empty());
    }
    // A visible child hidden by its destruction calls DestroyWindow again from WM_SHOWWINDOW.
    {
        SelfDestroying w;
        ASSERT_TRUE(w.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, RECT{0, 0, 10, 10}, &top, 1));
        w.where = SelfDestroying::kOnShow;
        HWND h = w.GetSafeHwnd();
        // The outer call hides the child, whose show handler calls DestroyWindow again. The outer
        // call must notice that the window is gone by then and still report success.
        EXPECT_TRUE(w.DestroyWindow());
        EXPECT_FALSE(IsWindow(h));
        EXPECT_TRUE(sim::childWindows(top.GetSafeHwnd()).empty());
    }
    // There is no delete in this test, because OnClose frees the object. The handle is copied
    // before that, since owner dangles afterwards.
    auto* owner = new SelfDestroying;
    ASSERT_TRUE(owner->Create(nullptr, L"", WS_CHILD, RECT{0, 0, 10, 10}, &top, 2));
    owner->where = SelfDestroying::kDeleteOnClose;
    HWND h = owner->GetSafeHwnd();
    sim::pressCloseButton(h);  // the object deletes itself, and with it its window
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(CWnd::FromHandle(h), nullptr);
}

TEST(WindowLifetime, ANegativeSizeBecomesAnEmptyWindowAsOnWindows) {
    SelfDestroying w;
    // The edges are reversed: the width is 5 - 10 = -5 and the height 0 - 10 = -10, and both must
    // become 0.
    ASSERT_TRUE(w.CreateEx(0, nullptr, L"", WS_POPUP, RECT{10, 10, 5, 0}, nullptr, 0));
    RECT r;
    w.GetWindowRect(&r);
    EXPECT_EQ(r.right, r.left);
    EXPECT_EQ(r.bottom, r.top);
    // A real size comes first, so that the next call changes the width and sends WM_SIZE. The 0 in
    // lastCx is then its answer for -7 and not a leftover from creation.
    w.SetWindowPos(nullptr, 0, 0, 50, 40, SWP_NOMOVE);
    w.SetWindowPos(nullptr, 0, 0, -7, 30, SWP_NOMOVE);
    EXPECT_EQ(w.lastCx, 0);  // WM_SIZE gives the client size, never a wrapped negative one
    w.GetWindowRect(&r);
    EXPECT_EQ(r.right, r.left);
    EXPECT_EQ(r.bottom - r.top, 30);
}
