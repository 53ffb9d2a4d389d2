#pragma once

#include <memory>

#include <qrx/Api.h>
#include <qrxsg/Schema.h>

namespace qrxsg {

// Makes the data library's schemas.
class QRX_HOST_API IFactory {
  public:
    IFactory();
    virtual ~IFactory();

    // A new schema of number `type` with room for `size` entries; empty for a number the
    // factory does not make.
    virtual std::shared_ptr<Schema> create(short type, unsigned size) = 0;
};

// A new factory of the data library.
QRX_HOST_API std::shared_ptr<IFactory> createFactory();

}  // namespace qrxsg
