#pragma once

// Stand-in of MFC's dockable panes.

#include <afxwin.h>

// Pane styles (Create's control-bar style) and tab styles.
#define AFX_CBRS_FLOAT 0x1
#define AFX_CBRS_AUTOHIDE 0x2
#define AFX_CBRS_RESIZE 0x4
#define AFX_CBRS_CLOSE 0x8
#define AFX_CBRS_REGULAR_TABS 0x20
#define AFX_DEFAULT_DOCKING_PANE_STYLE \
    (AFX_CBRS_FLOAT | AFX_CBRS_CLOSE | AFX_CBRS_RESIZE | AFX_CBRS_AUTOHIDE)

// How a pane came to float or dock.
enum AFX_DOCK_METHOD { DM_UNKNOWN, DM_MOUSE, DM_DBL_CLICK, DM_SHOW, DM_RECT, DM_STANDARD };

// A pane that docks in the main frame or floats; its close button (WM_CLOSE) hides it.
class MFC_API CDockablePane : public CWnd {
    DECLARE_DYNAMIC(CDockablePane)

  public:
    CDockablePane();
    ~CDockablePane() override;

    using CWnd::Create;
    // Creates the pane window with the caption as its text; `rect` in the parent's client
    // coordinates. The styles are kept as given.
    virtual BOOL Create(LPCTSTR lpszCaption, CWnd* pParentWnd, const RECT& rect, BOOL bHasGripper,
                        UINT nID, DWORD dwStyle, DWORD dwTabbedStyle = AFX_CBRS_REGULAR_TABS,
                        DWORD dwControlBarStyle = AFX_DEFAULT_DOCKING_PANE_STYLE,
                        CCreateContext* pContext = nullptr);
    // Shows or hides the pane window.
    virtual void ShowPane(BOOL bShow, BOOL bDelay, BOOL bActivate);
    // Floats the pane at `rectFloat` (screen coordinates), shown when `bShow`.
    virtual BOOL FloatPane(CRect rectFloat, AFX_DOCK_METHOD dockMethod = DM_UNKNOWN,
                           bool bShow = true);
    // The frame sides the pane may dock at (CBRS_ALIGN_*); 0 for none.
    virtual void EnableDocking(DWORD dwAlignment);
    // The docking state kept in the host's settings under the profile.
    virtual BOOL LoadState(LPCTSTR lpszProfileName = nullptr, int nIndex = -1,
                           UINT uiID = static_cast<UINT>(-1));
    virtual BOOL SaveState(LPCTSTR lpszProfileName = nullptr, int nIndex = -1,
                           UINT uiID = static_cast<UINT>(-1));

  protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    // The close button: hides the pane through ShowPane.
    afx_msg void OnClose();

    DECLARE_MESSAGE_MAP()
};
