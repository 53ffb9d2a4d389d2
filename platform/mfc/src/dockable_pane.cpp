/*
 * Implements dockable panes as plain windows whose docking requests are mostly written down, not
 * acted out. A map keyed by the pane's address holds the record: the constructor adds the entry,
 * the methods update it, the destructor erases it, and sim::dockablePane copies it out for a
 * window handle. Creating, showing and floating also act on the window itself through CWnd.
 */
#include <afxdockablepane.h>

#include <map>

#include <sim/windows.h>

#include "mfc_internal.h"
#include "window_registry.h"

namespace {

// What each pane was given, for sim; an entry lives as long as its pane object.
std::map<const CDockablePane*, sim::DockablePaneState>& panes() {
    // The first pane's constructor builds this map, so the map is destroyed after that pane, even
    // a static one, whose destructor still has to erase its entry.
    static std::map<const CDockablePane*, sim::DockablePaneState> p;
    return p;
}

}  // namespace

IMPLEMENT_DYNAMIC(CDockablePane, CWnd)

BEGIN_MESSAGE_MAP(CDockablePane, CWnd)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_CLOSE()
END_MESSAGE_MAP()

CDockablePane::CDockablePane() {
    panes()[this] = sim::DockablePaneState();
}

CDockablePane::~CDockablePane() {
    panes().erase(this);
}

BOOL CDockablePane::Create(LPCTSTR lpszCaption, CWnd* pParentWnd, const RECT& rect,
                           BOOL bHasGripper, UINT nID, DWORD dwStyle, DWORD dwTabbedStyle,
                           DWORD dwControlBarStyle, CCreateContext*) {
    sim::DockablePaneState& s = panes()[this];
    // The record is filled before CreateEx, so it is complete while creation messages run and
    // stays filled when creation fails.
    s.caption = lpszCaption ? lpszCaption : L"";
    s.hasGripper = bHasGripper;
    s.id = nID;
    s.style = dwStyle;
    s.tabbedStyle = dwTabbedStyle;
    s.controlBarStyle = dwControlBarStyle;
    return CreateEx(0, L"AfxDockablePane", lpszCaption, dwStyle, rect, pParentWnd, nID);
}

void CDockablePane::ShowPane(BOOL bShow, BOOL, BOOL) {
    // The call is counted even when the pane has no window; OnClose comes through here too, so
    // closing adds one.
    ++panes()[this].showPaneCalls;
    ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

BOOL CDockablePane::FloatPane(CRect rectFloat, AFX_DOCK_METHOD dockMethod, bool bShow) {
    // Without a window nothing is recorded, so a refused call leaves the earlier floating state as
    // it was.
    if (!m_hWnd)
        return FALSE;
    sim::DockablePaneState& s = panes()[this];
    s.floating = true;
    s.floatRect = rectFloat;
    s.dockMethod = dockMethod;
    // Floating keeps the pane's window; it moves to the rectangle on the screen.
    POINT origin = qrxplat::clientOrigin(qrxplat::parentOf(m_hWnd));
    // The requested rectangle is in screen coordinates, while a child window is placed relative to
    // its parent's client area. With the parent's origin at x 120, a left edge of 500 becomes 380.
    SetWindowPos(nullptr, rectFloat.left - origin.x, rectFloat.top - origin.y, rectFloat.Width(),
                 rectFloat.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    if (bShow)
        ShowPane(TRUE, FALSE, TRUE);
    return TRUE;
}

void CDockablePane::EnableDocking(DWORD dwAlignment) {
    panes()[this].enabledAlignment = dwAlignment;
}

BOOL CDockablePane::LoadState(LPCTSTR, int, UINT) {
    ++panes()[this].loadStateCalls;
    return TRUE;
}

BOOL CDockablePane::SaveState(LPCTSTR, int, UINT) {
    ++panes()[this].saveStateCalls;
    return TRUE;
}

int CDockablePane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    return CWnd::OnCreate(lpCreateStruct);
}

void CDockablePane::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
}

// Hides the pane and does not pass WM_CLOSE on to CWnd::OnClose, whose default processing destroys
// a window in Windows. The handle stays valid, and ShowPane can bring the pane back.
void CDockablePane::OnClose() {
    ShowPane(FALSE, FALSE, FALSE);
}

namespace sim {

bool dockablePane(HWND pane, DockablePaneState* state) {
    // The cast gives null both for a window without an owning object and for one owned by another
    // type; the caller's state is then left untouched.
    auto* p = dynamic_cast<CDockablePane*>(CWnd::FromHandlePermanent(pane));
    if (!p)
        return false;
    if (state)
        *state = panes()[p];
    return true;
}

}  // namespace sim
