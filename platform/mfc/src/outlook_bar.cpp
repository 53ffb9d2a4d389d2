/*
 * Keeps the tabs of an outlook bar in a list and logs the ShowTab calls made on them. AddControl
 * appends a tab, ShowTab changes its visible flag, and showTabCalls hands out the log of one tab
 * control. No window is moved or shown here.
 */
#include <afxoutlookbar.h>

#include <map>

#include "bars_internal.h"

namespace {

// An entry appears with a control's first ShowTab call and goes with the control, so a later
// control at the same address does not inherit its calls.
std::map<const CMFCBaseTabCtrl*, std::vector<sim::ShowTabCall>>& showCalls() {
    static std::map<const CMFCBaseTabCtrl*, std::vector<sim::ShowTabCall>> calls;
    return calls;
}

}  // namespace

namespace qrxplat {

// Looks up with find, because operator[] would add an entry for a control that was only asked
// about. The result is a copy, empty when there were no calls.
std::vector<sim::ShowTabCall> showTabCalls(const CMFCBaseTabCtrl* tabs) {
    auto it = showCalls().find(tabs);
    return it == showCalls().end() ? std::vector<sim::ShowTabCall>() : it->second;
}

}  // namespace qrxplat

IMPLEMENT_DYNAMIC(CMFCBaseTabCtrl, CWnd)

// Makes the record now, so that it outlives this object even in static storage.
CMFCBaseTabCtrl::CMFCBaseTabCtrl() {
    showCalls();
}
CMFCBaseTabCtrl::~CMFCBaseTabCtrl() {
    showCalls().erase(this);
}

BOOL CMFCBaseTabCtrl::GetTabLabel(int iTab, CString& strLabel) const {
    if (iTab < 0 || iTab >= GetTabsNum())
        return FALSE;
    strLabel = m_arTabs[static_cast<size_t>(iTab)].label;
    return TRUE;
}

BOOL CMFCBaseTabCtrl::ShowTab(int iTab, BOOL bShow, BOOL bRecalcLayout, BOOL bActivate) {
    // Logged before the range check, so calls that return FALSE appear as well. The layout and
    // activation flags have no effect beyond this record.
    showCalls()[this].push_back({iTab, bShow, bRecalcLayout, bActivate});
    if (iTab < 0 || iTab >= GetTabsNum())
        return FALSE;
    m_arTabs[static_cast<size_t>(iTab)].visible = bShow ? TRUE : FALSE;
    return TRUE;
}

IMPLEMENT_DYNAMIC(CMFCOutlookBarTabCtrl, CMFCBaseTabCtrl)

CMFCOutlookBarTabCtrl::CMFCOutlookBarTabCtrl() = default;
CMFCOutlookBarTabCtrl::~CMFCOutlookBarTabCtrl() = default;

// A new tab goes to the end and starts visible; a null control is ignored, so existing tab indices
// do not shift.
void CMFCOutlookBarTabCtrl::AddControl(CWnd* pWndCtrl, LPCTSTR lpszName, int nImageID,
                                       BOOL bDetachable, DWORD dwControlBarStyle) {
    if (!pWndCtrl)
        return;
    m_arTabs.push_back(
        {pWndCtrl, CString(lpszName), nImageID, bDetachable, dwControlBarStyle, TRUE});
}

IMPLEMENT_DYNAMIC(CMFCOutlookBar, CDockablePane)

CMFCOutlookBar::CMFCOutlookBar() = default;
CMFCOutlookBar::~CMFCOutlookBar() = default;
