#pragma once

#include <qrx/Api.h>
#include <qrxsg/Schema.h>

namespace qrxsg {

// Schema 29: the document shows the results of a model comparison.
class QRX_HOST_API SCComprae : public Schema {
  public:
    SCComprae();
    ~SCComprae() override;
    short type() const override;
};

}  // namespace qrxsg
