#pragma once

#include <qrxmath/Tuple.h>

namespace qrxsg {

// A 4x4 matrix in column order (the translation in elements 12 to 14). New transforms are the
// identity.
class Transform : public qrxmath::Tuple<float, 16> {
  public:
    Transform() : qrxmath::Tuple<float, 16>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1} {}
    explicit Transform(qrxmath::Tuple<float, 16> const& matrix)
        : qrxmath::Tuple<float, 16>(matrix) {}
};

}  // namespace qrxsg
