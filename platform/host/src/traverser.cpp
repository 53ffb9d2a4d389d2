#include <qrxsgutils/Traverser.h>

namespace qrxsgutils {

Traverser::Traverser() = default;
Traverser::Traverser(Traverser const&) = default;
Traverser::~Traverser() = default;
Traverser& Traverser::operator=(Traverser const&) = default;

void Traverser::pre(HPS::Component&) {}
void Traverser::pre(int const&, qrxmath::Tuple<float, 16> const&) {}
void Traverser::post(HPS::Component&) {}
void Traverser::post(int const&, qrxmath::Tuple<float, 16> const&) {}
bool Traverser::useWorldTransf() {
    return false;
}

}  // namespace qrxsgutils
