#include <qrx/SCApplication.h>
#include <qrxsg/SCFeatures.h>
#include <qrxsg/SCInfo.h>

namespace qrxsg {

SCFeatures::SCFeatures() = default;
SCFeatures::~SCFeatures() = default;
short SCFeatures::type() const {
    return kNumber;
}
void SCFeatures::resize(unsigned) {}

void SCFeatures::cleanup() {
    kindCounts.clear();
    featuresById.clear();
    components.clear();
    highlightedIds.clear();
    browserHighlight = false;
}

SCInfo::SCInfo(std::wstring file, int code) : infoCode(code), file_(std::move(file)) {}
SCInfo::~SCInfo() = default;
short SCInfo::type() const {
    return kNumber;
}

}  // namespace qrxsg

namespace qrx {

SCApplication::SCApplication() = default;
SCApplication::~SCApplication() = default;
short SCApplication::type() const {
    return kNumber;
}

}  // namespace qrx
