#pragma once

#include <qrx/Api.h>

namespace qrxsg {

// A typed block of scene data that a document holds under a number.
class QRX_HOST_API Schema {
  public:
    virtual ~Schema();
    // The schema's number.
    virtual short type() const = 0;
    // Makes room for `size` entries in the schema's per-id tables.
    virtual void resize(unsigned size);

  protected:
    Schema() = default;
    Schema(Schema const&) = default;
    Schema& operator=(Schema const&) = default;
};

}  // namespace qrxsg
