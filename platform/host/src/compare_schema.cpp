#include <qrxsg/SCComprae.h>

namespace qrxsg {

SCComprae::SCComprae() = default;
SCComprae::~SCComprae() = default;
short SCComprae::type() const {
    return kNumber;
}

}  // namespace qrxsg
