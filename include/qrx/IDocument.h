#pragma once

#include <map>
#include <memory>

#include <hps.h>
#include <qrx/Api.h>
#include <qrxsg/Schema.h>

namespace qrx {

// The host's document: the open model, its view and its scene-data schemas by number.
class QRX_HOST_API IDocument {
  public:
    IDocument();
    virtual ~IDocument();
    IDocument(IDocument const&) = delete;
    IDocument& operator=(IDocument const&) = delete;

    // Empty when the document holds no schema of that number.
    virtual std::shared_ptr<qrxsg::Schema> getSchema(short const& number) const;
    virtual void setSchema(short const& number, std::shared_ptr<qrxsg::Schema> schema);

    virtual HPS::CADModel GetCADModel() const;
    // Empty when the document has no view.
    virtual HPS::Canvas GetCanvas() const;

  private:
    std::map<short, std::shared_ptr<qrxsg::Schema>> schemas_;
};

}  // namespace qrx
