/*
 * Moves and stretches a dialog's child controls as its client area changes. Controls are
 * registered by id with four edge factors, Init takes the base client size, and each Size call
 * spreads the growth since the previous size over the registered controls. The dialog class acts
 * as its own resizer: it passes itself as the window, calls Init from OnInitDialog and Size from
 * OnSize.
 */
#include <XTPResizeDialog.h>

#include <cmath>

#include "window_registry.h"

CXTPResize::CXTPResize(CWnd* pWnd, UINT) : m_pWnd(pWnd) {}

CXTPResize::~CXTPResize() = default;

// The window and the control must both exist, or nothing is registered and FALSE comes back. A
// second call for the same id replaces its factors, so no control is moved twice by one Size.
BOOL CXTPResize::SetResize(int nID, const CXTPResizeRect& rrcSizing) {
    if (!m_pWnd || !m_pWnd->GetSafeHwnd() || !qrxplat::childById(m_pWnd->GetSafeHwnd(), nID))
        return FALSE;
    for (auto& item : m_items)
        if (item.first == nID) {
            item.second = rrcSizing;
            return TRUE;
        }
    m_items.emplace_back(nID, rrcSizing);
    return TRUE;
}

void CXTPResize::Init() {
    RECT r{0, 0, 0, 0};
    if (!m_pWnd || !qrxplat::clientRect(m_pWnd->GetSafeHwnd(), &r))
        return;
    m_cx = r.right - r.left;
    m_cy = r.bottom - r.top;
}

void CXTPResize::Size(int cx, int cy) {
    HWND self = m_pWnd ? m_pWnd->GetSafeHwnd() : nullptr;
    if (!self)
        return;
    // Growth counts from the last size seen, so the old size must be read before it is
    // overwritten. From 400 to 500 wide, dx is 100.
    int const dx = cx - m_cx;
    int const dy = cy - m_cy;
    m_cx = cx;
    m_cy = cy;
    // Each resize moves the controls from where they stand, so that a control the dialog
    // placed itself keeps that place plus its share of the growth.
    for (auto const& item : m_items) {
        HWND control = qrxplat::childById(self, item.first);
        RECT r;
        if (!control || !qrxplat::windowRect(control, &r))
            continue;
        // Window rectangles are in screen coordinates, but a child is placed relative to its
        // parent's client area, hence the subtraction of the client origin.
        POINT origin = qrxplat::clientOrigin(self);
        CXTPResizeRect const& f = item.second;
        // Each edge follows its own factor. With dx = 100, left 0 and right 1 widen the control by
        // 100, while 1 and 1 shift it by 100 at the same width.
        LONG left = r.left - origin.x + std::lround(f.left * dx);
        LONG top = r.top - origin.y + std::lround(f.top * dy);
        LONG right = r.right - origin.x + std::lround(f.right * dx);
        LONG bottom = r.bottom - origin.y + std::lround(f.bottom * dy);
        qrxplat::setWindowPos(control, left, top, right - left, bottom - top,
                              SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

IMPLEMENT_DYNAMIC(CXTPResizeDialog, CDialog)

BEGIN_MESSAGE_MAP(CXTPResizeDialog, CDialog)
ON_WM_SIZE()
END_MESSAGE_MAP()

CXTPResizeDialog::CXTPResizeDialog() : CXTPResize(this) {}

CXTPResizeDialog::CXTPResizeDialog(UINT nIDTemplate, CWnd* pParentWnd, UINT nFlags)
    : CDialog(nIDTemplate, pParentWnd), CXTPResize(this, nFlags) {}

CXTPResizeDialog::~CXTPResizeDialog() = default;

BOOL CXTPResizeDialog::OnInitDialog() {
    BOOL result = CDialog::OnInitDialog();
    Init();
    return result;
}

void CXTPResizeDialog::OnSize(UINT nType, int cx, int cy) {
    CDialog::OnSize(nType, cx, cy);
    Size(cx, cy);
}
