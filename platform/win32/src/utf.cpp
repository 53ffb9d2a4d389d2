/*
 * Converts between wide text and UTF-8 in both directions. Decoding writes one wchar_t per code
 * point and never fails: a malformed byte is replaced, or, for file names, kept as an escape.
 * toUtf8 turns such an escape back into its byte, so a file name survives the trip through wide
 * text unchanged.
 */
#include "utf.h"

namespace qrxplat {

namespace {

// A byte of a file name that is not UTF-8, kept as a lone low surrogate (no text holds one).
const char32_t kEscapedByte = 0xDC00;

// Malformed bytes are always 0x80 or above, so only U+DC80 to U+DCFF are escapes: byte 0xE9 is
// kept as U+DCE9.
bool isEscapedByte(char32_t cp) {
    return cp >= kEscapedByte + 0x80 && cp <= kEscapedByte + 0xFF;
}

void append(std::string& out, char32_t cp) {
    if (isEscapedByte(cp)) {
        out += static_cast<char>(cp - kEscapedByte);
        return;
    }
    // Must follow the escape test, which would otherwise lose its surrogates here.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+20AC, for example, becomes E2 82 AC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Well-formed UTF-8 as its code points; each byte of a malformed sequence becomes U+FFFD, or,
// in a file name, its escape.
std::wstring decode(const char* text, size_t length, bool escapeBytes) {
    std::wstring out;
    if (!text)
        return out;
    out.reserve(length);
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    auto malformed = [&out, escapeBytes](unsigned char c) {
        out += static_cast<wchar_t>(escapeBytes ? kEscapedByte + c : 0xFFFD);
    };
    for (size_t i = 0; i < length;) {
        unsigned char c = s[i];
        // The number of continuation bytes that the lead byte announces, or -1 when it cannot
        // start a sequence.
        int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // A sequence cut off by the end of the text is malformed. The added 1 keeps a final ASCII
        // byte from failing this test.
        if (n < 0 || i + n >= length + (n == 0)) {
            malformed(c);
            ++i;
            continue;
        }
        // Keeps the lead byte's payload: 5, 4 or 3 bits for n of 1, 2 or 3.
        char32_t cp = n == 0 ? c : (c & (0x3F >> n));
        bool ok = true;
        for (int k = 1; k <= n; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        // The smallest code point for each length; this rejects overlong forms such as C0 80 for
        // U+0000.
        static const char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (!ok || cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            malformed(c);
            // Moves on by one byte only, so a valid character right after a bad lead byte is still
            // decoded.
            ++i;
            continue;
        }
        out += static_cast<wchar_t>(cp);
        i += n + 1;
    }
    return out;
}

}  // namespace

std::string toUtf8(const wchar_t* text, size_t length) {
    std::string out;
    if (!text)
        return out;
    out.reserve(length);
    for (size_t i = 0; i < length; ++i) {
        char32_t cp = static_cast<char32_t>(text[i]);
        // A UTF-16 surrogate pair, should one arrive in wide text, becomes one code point.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < length) {
            char32_t lo = static_cast<char32_t>(text[i + 1]);
            if (lo >= 0xDC00 && lo <= 0xDFFF) {
                // D83D DE00, for example, gives 0x10000 + 0xF400 + 0x200 = U+1F600.
                cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                ++i;
            }
        }
        append(out, cp);
    }
    return out;
}

std::wstring fromUtf8(const char* text, size_t length) {
    return decode(text, length, false);
}

std::wstring fromFileName(const char* text, size_t length) {
    return decode(text, length, true);
}

}  // namespace qrxplat
