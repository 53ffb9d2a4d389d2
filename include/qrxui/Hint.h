#pragma once

#include <memory>

#include <qrx/Api.h>
#include <qrx/IHint.h>

namespace qrxui {

// A hint made of a 16-bit code and a document. Without a source of its own, its source is
// the host's main frame, whose document is the host's current document.
class QRX_HOST_API Hint : public qrx::IHint {
  public:
    Hint(short code, std::shared_ptr<qrx::IDocument> document,
         qrx::IHintSource const* source = nullptr);
    ~Hint() override;

    short getType() const override { return code_; }
    std::shared_ptr<qrx::IDocument> getDocument() const override { return document_; }
    qrx::IHintSource const* getSource() const override;

  private:
    short code_;
    std::shared_ptr<qrx::IDocument> document_;
    qrx::IHintSource const* source_;
};

}  // namespace qrxui
