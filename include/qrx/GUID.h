#pragma once

#include <cstdint>
#include <string>

#include <qrx/Api.h>

namespace qrx {

// A GUID, built from and written as registry text: "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
class QRX_HOST_API GUID {
  public:
    GUID();
    // Text that is not a GUID in registry form gives the null GUID.
    explicit GUID(const wchar_t* text);

    std::wstring toString() const;

    friend bool operator==(GUID const& a, GUID const& b);
    friend bool operator!=(GUID const& a, GUID const& b) { return !(a == b); }

  private:
    uint32_t data1_;
    uint16_t data2_;
    uint16_t data3_;
    uint8_t data4_[8];
};

}  // namespace qrx
