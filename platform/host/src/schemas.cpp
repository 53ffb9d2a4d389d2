#include <qrx/SCApplication.h>
#include <qrxsg/SCFeatures.h>
#include <qrxsg/SCInfo.h>
#include <schema_numbers.h>

namespace qrxsg {

SCFeatures::SCFeatures() = default;
SCFeatures::~SCFeatures() = default;
short SCFeatures::type() const {
    return qrxplat::schema::kFeatures;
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
    return qrxplat::schema::kInfo;
}

}  // namespace qrxsg

namespace qrx {

SCApplication::SCApplication() = default;
SCApplication::~SCApplication() = default;
short SCApplication::type() const {
    return qrxplat::schema::kApplication;
}

}  // namespace qrx
