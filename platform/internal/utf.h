#pragma once

// Conversions between wide text (UTF-32 here, UTF-16 on the host's platform) and UTF-8,
// shared by the stand-ins.

#include <string>

namespace qrxplat {

std::string toUtf8(const wchar_t* text, size_t length);
inline std::string toUtf8(std::wstring const& text) {
    return toUtf8(text.data(), text.size());
}
// Malformed bytes become U+FFFD.
std::wstring fromUtf8(const char* text, size_t length);
inline std::wstring fromUtf8(std::string const& text) {
    return fromUtf8(text.data(), text.size());
}

}  // namespace qrxplat
