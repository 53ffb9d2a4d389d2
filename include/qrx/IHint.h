#pragma once

#include <memory>

#include <qrx/Api.h>

namespace qrx {

class IDocument;

// Whoever sent a hint; its document is the host's current document.
class QRX_HOST_API IHintSource {
  public:
    virtual ~IHintSource();
    virtual std::shared_ptr<IDocument> getDocument() const = 0;

  protected:
    IHintSource() = default;
    IHintSource(IHintSource const&) = default;
    IHintSource& operator=(IHintSource const&) = default;
};

// A hint as a view receives it.
class QRX_HOST_API IHint {
  public:
    virtual ~IHint();
    virtual short getType() const = 0;
    virtual std::shared_ptr<IDocument> getDocument() const = 0;
    virtual IHintSource const* getSource() const = 0;

  protected:
    IHint() = default;
    IHint(IHint const&) = default;
    IHint& operator=(IHint const&) = default;
};

// Receives the host's hints.
class QRX_HOST_API IView {
  public:
    virtual ~IView();
    virtual void OnUpdate(IHint* hint);

  protected:
    IView() = default;
    IView(IView const&) = default;
    IView& operator=(IView const&) = default;
};

}  // namespace qrx
