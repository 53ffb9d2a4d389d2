#pragma once

#include <qrx/Api.h>
#include <qrx/IOutlookPane.h>

namespace qrx {
class IDocument;
}

namespace qrxui {

// A window of class T (an MFC pane) that is an outlook-bar pane of the host.
template <typename T>
class QRX_HOST_API IWOutlookPane : public T, public qrx::IOutlookPane {
  public:
    IWOutlookPane() = default;
    ~IWOutlookPane() override = default;

    // The document of the outlook bar that holds the pane; not owned, null until the pane
    // is added to the bar.
    qrx::IDocument* m_pOwnerDoc = nullptr;
};

}  // namespace qrxui
