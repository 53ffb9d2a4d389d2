#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Orders wide texts as the host does on its own platform: by their UTF-16 code units, compared
// as unsigned 16-bit numbers, a text before every longer text that it begins. wchar_t holds
// UTF-32 here, so a character beyond U+FFFF is compared through its surrogate pair. Two
// different texts can share their code units (such a character, and the same pair written as
// two lone surrogates); they are told apart by their characters, so that only equal texts are
// equivalent and a map keyed by this order never mixes up two texts.
inline int utf16Compare(std::wstring const& a, std::wstring const& b) {
    size_t const n = a.size() < b.size() ? a.size() : b.size();
    size_t i = 0;
    while (i < n && a[i] == b[i])
        ++i;
    if (i == n)
        return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);

    uint32_t const first_a = static_cast<uint32_t>(a[i]);
    uint32_t const first_b = static_cast<uint32_t>(b[i]);
    if (first_a < 0xD800 && first_b < 0xD800)
        return first_a < first_b ? -1 : 1;

    // Walks the code units of a text from a position; values that are no character at all
    // (beyond U+10FFFF) stay one unit each, after every 16-bit unit.
    struct Units {
        std::wstring const& text;
        size_t pos;
        uint32_t low = 0;
        bool done() const { return low == 0 && pos == text.size(); }
        uint32_t next() {
            if (low != 0) {
                uint32_t const unit = low;
                low = 0;
                return unit;
            }
            uint32_t const c = static_cast<uint32_t>(text[pos++]);
            if (c < 0x10000 || c > 0x10FFFF)
                return c;
            low = 0xDC00 + ((c - 0x10000) & 0x3FF);
            return 0xD800 + ((c - 0x10000) >> 10);
        }
    };
    Units ua{a, i};
    Units ub{b, i};
    while (!ua.done() && !ub.done()) {
        uint32_t const x = ua.next();
        uint32_t const y = ub.next();
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (!ua.done() || !ub.done())
        return ua.done() ? -1 : 1;
    return first_a < first_b ? -1 : 1;
}

struct Utf16Less {
    bool operator()(std::wstring const& a, std::wstring const& b) const {
        return utf16Compare(a, b) < 0;
    }
};
