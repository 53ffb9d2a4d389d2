/*
 * Reads and prints GUIDs in the braced, hyphenated form. Reading collects the 16 bytes aside and
 * stores them after the whole text has matched, so a null or malformed text gives the all-zero
 * GUID of the default constructor.
 */
#include <qrx/GUID.h>

#include <cstdio>
#include <cstring>
#include <cwctype>

namespace qrx {

namespace {

int hexValue(wchar_t c) {
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'a' && c <= L'f')
        return c - L'a' + 10;
    if (c >= L'A' && c <= L'F')
        return c - L'A' + 10;
    return -1;
}

}  // namespace

GUID::GUID() : data1_(0), data2_(0), data3_(0), data4_{} {}

GUID::GUID(const wchar_t* text) : GUID() {
    // {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}: 38 characters.
    static const char kShape[] = "{________-____-____-____-____________}";
    if (!text)
        return;
    uint8_t bytes[16] = {};
    int nibble = 0;
    for (int i = 0; i < 38; ++i) {
        wchar_t c = text[i];
        // Stops at the terminator, so a text shorter than 38 characters is not read past its end.
        if (c == L'\0')
            return;
        if (kShape[i] == '_') {
            int v = hexValue(c);
            if (v < 0)
                return;
            // Two digits fill one byte, the high one first: 4 then A gives 0x04 and then 0x4A.
            bytes[nibble / 2] = static_cast<uint8_t>(bytes[nibble / 2] << 4 | v);
            ++nibble;
        } else if (c != static_cast<wchar_t>(kShape[i])) {
            return;
        }
    }
    if (text[38] != L'\0')
        return;
    // Built by shifts, so the result does not depend on the machine's byte order: 12 34 56 78
    // gives 0x12345678.
    data1_ =
        uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
    data2_ = static_cast<uint16_t>(bytes[4] << 8 | bytes[5]);
    data3_ = static_cast<uint16_t>(bytes[6] << 8 | bytes[7]);
    std::memcpy(data4_, bytes + 8, 8);
}

std::wstring GUID::toString() const {
    wchar_t buf[40];
    // Prints upper case whatever the case of the text read; the 38 characters and the terminator
    // fit the 40.
    std::swprintf(buf, 40, L"{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  static_cast<unsigned>(data1_), static_cast<unsigned>(data2_),
                  static_cast<unsigned>(data3_), data4_[0], data4_[1], data4_[2], data4_[3],
                  data4_[4], data4_[5], data4_[6], data4_[7]);
    return buf;
}

bool operator==(GUID const& a, GUID const& b) {
    return a.data1_ == b.data1_ && a.data2_ == b.data2_ && a.data3_ == b.data3_ &&
           std::memcmp(a.data4_, b.data4_, 8) == 0;
}

}  // namespace qrx
