#pragma once

#include <afxoutlookbar.h>
#include <qrx/Api.h>
#include <qrxui/CQOutlookTabCtrl.h>

namespace qrx {
class IDocument;
}

namespace qrxui {

// A window of class T (an MFC bar or pane) that the host's frame shows for a document.
template <typename T>
class QRX_HOST_API IWView : public T {
  public:
    IWView() = default;
    ~IWView() override = default;

    // The document the window shows; not owned, null until the host sets it.
    qrx::IDocument* m_pOwnerDoc = nullptr;
};

// The host's outlook bar: its tab control, made with the bar's window, holds one tab per
// plug-in pane.
template <>
class QRX_HOST_API IWView<CMFCOutlookBar> : public CMFCOutlookBar {
  public:
    IWView();
    ~IWView() override;

    // Null while the bar has no tab control window.
    CQOutlookTabCtrl* GetTabCtrl();

    // The document the bar shows; not owned, null until the host sets it.
    qrx::IDocument* m_pOwnerDoc = nullptr;

  protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);

    CQOutlookTabCtrl m_wndTabCtrl;

    DECLARE_MESSAGE_MAP()
};

}  // namespace qrxui
