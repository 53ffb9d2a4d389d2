#pragma once

#include <memory>

#include <afxcontrolbars.h>
#include <qrx/GUID.h>
#include <qrx/IDocument.h>
#include <qrxui/IWOutlookPane.h>

class FeatureDataModel;
class FeatureReportDlg;

// The dockable "Features" pane, a tab of the host's outlook bar. Its one child is the report
// window, made on first use. A hide by the user (close button, Escape) is announced to the host
// once with hint 17816; hides the plug-in causes itself are not.
class FeaturePane : public qrxui::IWOutlookPane<CDockablePane> {
    DECLARE_DYNAMIC(FeaturePane)

  public:
    FeaturePane();
    ~FeaturePane() override;

    // The pane window, hidden, titled "Features" in the user's language.
    BOOL createPane(const RECT& rect, CWnd* parent, UINT id);
    // Takes the document (only the first one given) and makes sure the report window exists
    // and fills the pane.
    void attachReportWindow(std::shared_ptr<qrx::IDocument> document,
                            std::shared_ptr<FeatureDataModel>& dataModel);
    void dropReportWindow();
    // The report window's rectangle as created (screen coordinates); `out` is left alone while
    // there is no report window.
    void getReportRect(RECT& out);
    void setNotifyOnHide(bool notify);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Shows or hides only once a document is attached and the outlook bar gave its document.
    void ShowPane(BOOL bShow, BOOL bDelay, BOOL bActivate) override;
    BOOL LoadState(LPCTSTR lpszProfileName = nullptr, int nIndex = -1,
                   UINT uiID = static_cast<UINT>(-1)) override;
    BOOL SaveState(LPCTSTR lpszProfileName = nullptr, int nIndex = -1,
                   UINT uiID = static_cast<UINT>(-1)) override;

    std::shared_ptr<FeatureReportDlg> reportWindow;
    bool notifyOnHide;
    std::shared_ptr<qrx::IDocument> document;
    qrx::GUID guid;
    RECT reportRect;
    bool savingState;

  protected:
    // Every message of the pane, handled so that no exception goes back into Windows.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);

    DECLARE_MESSAGE_MAP()
};
