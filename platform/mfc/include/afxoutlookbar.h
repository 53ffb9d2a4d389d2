#pragma once

// Stand-in of MFC's outlook bar: a pane whose tab control shows one pane per tab.

#include <vector>

#include <afxdockablepane.h>

// The tabs of a tabbed pane: each shows one window, with a label and an image.
class MFC_API CMFCBaseTabCtrl : public CWnd {
    DECLARE_DYNAMIC(CMFCBaseTabCtrl)

  public:
    CMFCBaseTabCtrl();
    ~CMFCBaseTabCtrl() override;

    int GetTabsNum() const { return static_cast<int>(m_arTabs.size()); }
    // FALSE for an index out of range.
    virtual BOOL GetTabLabel(int iTab, CString& strLabel) const;
    // Shows or hides the tab (not its window). FALSE for an index out of range.
    virtual BOOL ShowTab(int iTab, BOOL bShow = TRUE, BOOL bRecalcLayout = TRUE,
                         BOOL bActivate = FALSE);

  protected:
    struct Tab {
        CWnd* wnd;  // not owned
        CString label;
        int imageId;
        BOOL detachable;
        DWORD controlBarStyle;
        BOOL visible;
    };
    std::vector<Tab> m_arTabs;
};

class MFC_API CMFCOutlookBarTabCtrl : public CMFCBaseTabCtrl {
    DECLARE_DYNAMIC(CMFCOutlookBarTabCtrl)

  public:
    CMFCOutlookBarTabCtrl();
    ~CMFCOutlookBarTabCtrl() override;

    // Adds a visible tab for the window (a pane). `nImageID` is the tab's image;
    // `dwControlBarStyle` the AFX_CBRS_* styles the pane keeps when it is detached.
    virtual void AddControl(CWnd* pWndCtrl, LPCTSTR lpszName, int nImageID = -1,
                            BOOL bDetachable = TRUE,
                            DWORD dwControlBarStyle = AFX_CBRS_FLOAT | AFX_CBRS_RESIZE |
                                                      AFX_CBRS_CLOSE | AFX_CBRS_AUTOHIDE);
};

class MFC_API CMFCOutlookBar : public CDockablePane {
    DECLARE_DYNAMIC(CMFCOutlookBar)

  public:
    CMFCOutlookBar();
    ~CMFCOutlookBar() override;
};
