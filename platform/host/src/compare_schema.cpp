/*
 * Gives the compare schema its type number, which comes from the shared schema numbers.
 */
#include <qrxsg/SCComprae.h>
#include <schema_numbers.h>

namespace qrxsg {

SCComprae::SCComprae() = default;
SCComprae::~SCComprae() = default;
short SCComprae::type() const {
    return qrxplat::schema::kCompare;
}

}  // namespace qrxsg
