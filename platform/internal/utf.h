#pragma once

// Conversions between wide text (UTF-32 here, UTF-16 on the host's platform) and UTF-8,
// shared by the stand-ins.

#include <string>

namespace qrxplat {

// A code point U+DC80..U+DCFF standing alone becomes the byte 0x80..0xFF it stands for (see
// fromFileName); other lone surrogates and values beyond Unicode become U+FFFD.
std::string toUtf8(const wchar_t* text, size_t length);
inline std::string toUtf8(std::wstring const& text) {
    return toUtf8(text.data(), text.size());
}
// Malformed bytes become U+FFFD.
std::wstring fromUtf8(const char* text, size_t length);
inline std::wstring fromUtf8(std::string const& text) {
    return fromUtf8(text.data(), text.size());
}
// A file name's bytes as wide text. A name here is bytes, not always UTF-8: each byte of a
// malformed sequence becomes U+DC80..U+DCFF, which no text holds, and toUtf8 gives the name's
// very bytes back.
std::wstring fromFileName(const char* text, size_t length);
inline std::wstring fromFileName(std::string const& text) {
    return fromFileName(text.data(), text.size());
}

}  // namespace qrxplat
