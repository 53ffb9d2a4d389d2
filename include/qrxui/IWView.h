#pragma once

#include <qrx/Api.h>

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

}  // namespace qrxui
