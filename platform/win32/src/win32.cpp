/*
 * Implements message boxes, debug output and the bounded string functions that windows.h declares.
 * Boxes and debug lines go into two process-wide recorders, which the sim functions at the end
 * read back. Narrow message box text is taken as UTF-8, while wcstombs_s follows the current C
 * locale.
 */
#include <windows.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <locale.h>
#include <wctype.h>
#include <mutex>
#include <vector>

#include <sim/sim.h>

#include "state.h"
#include "utf.h"

namespace {

qrxplat::Recorder<sim::MessageBoxRecord>& boxes() {
    // IDOK is the answer until setMessageBoxAnswer changes it.
    static qrxplat::Recorder<sim::MessageBoxRecord> recorder(IDOK);
    return recorder;
}

qrxplat::Recorder<std::string, bool>& debugLines() {
    static qrxplat::Recorder<std::string, bool> recorder(true);
    return recorder;
}

std::wstring widen(const char* text) {
    return text ? qrxplat::fromUtf8(text, std::strlen(text)) : std::wstring();
}

// Case folding by the Unicode tables of the C library, whatever the process's locale is.
wint_t fold(wchar_t c) {
    // Created on the first call and kept for the life of the process. If the C library has no such
    // locale, folding falls back to the process's own.
    static locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    return utf8 ? towlower_l(static_cast<wint_t>(c), utf8) : std::towlower(static_cast<wint_t>(c));
}

int record(HWND owner, std::wstring text, std::wstring caption, UINT style, bool noCaption) {
    return boxes().record({owner, std::move(text), std::move(caption), style, noCaption});
}

}  // namespace

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT style) {
    // A null caption and an empty one widen to the same text, so the difference is passed on as a
    // separate flag.
    return record(owner, widen(text), widen(caption), style, caption == nullptr);
}

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT style) {
    return record(owner, text ? text : L"", caption ? caption : L"", style, caption == nullptr);
}

void OutputDebugStringA(LPCSTR text) {
    // The bytes are kept as they came, without conversion; null is recorded as an empty line.
    debugLines().record(text ? text : "");
}

int _wcsicmp(const wchar_t* a, const wchar_t* b) {
    for (;; ++a, ++b) {
        wint_t ca = fold(*a);
        wint_t cb = fold(*b);
        // This also settles texts of different length: the shorter one's terminator is 0 and sorts
        // first, so "ab" comes before "abc".
        if (ca != cb)
            return ca < cb ? -1 : 1;
        if (ca == 0)
            return 0;
    }
}

errno_t wcscpy_s(wchar_t* dest, size_t size, const wchar_t* src) {
    if (!dest || size == 0)
        return EINVAL;
    if (!src) {
        dest[0] = L'\0';
        return EINVAL;
    }
    size_t n = std::wcslen(src);
    // The terminator needs a place too: size 4 holds at most 3 characters.
    if (n >= size) {
        dest[0] = L'\0';
        return ERANGE;
    }
    std::wmemcpy(dest, src, n + 1);
    return 0;
}

int _vsnprintf_s(char* buffer, size_t size, size_t count, const char* format, va_list args) {
    if (!buffer || size == 0 || !format)
        return -1;
    // The space vsnprintf may fill, terminator included. With size 8 and count 3 it is 4, so "abc"
    // fits and "abcd" does not.
    size_t limit = count == _TRUNCATE ? size : (count < size ? count + 1 : size);
    int n = std::vsnprintf(buffer, limit, format, args);
    if (n < 0) {
        buffer[0] = '\0';
        return -1;
    }
    // vsnprintf answers the full length the text needed, so reaching the limit means that it was
    // cut.
    if (static_cast<size_t>(n) >= limit) {
        if (count == _TRUNCATE)
            return -1;  // cut to fit, terminated
        // With an explicit count, a cut text is not kept: the buffer ends up empty.
        buffer[0] = '\0';
        return -1;
    }
    return n;
}

int _snprintf_s(char* buffer, size_t size, size_t count, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int n = _vsnprintf_s(buffer, size, count, format, args);
    va_end(args);
    return n;
}

errno_t wcstombs_s(size_t* converted, char* dest, size_t size, const wchar_t* src, size_t count) {
    if (converted)
        *converted = 0;
    // A null destination is accepted only with size 0, as a request for the size needed.
    if (!src || (!dest && size != 0))
        return EINVAL;
    if (dest && size == 0)
        return EINVAL;
    // The text in the current C locale's multi-byte encoding, and where each character ends.
    std::string bytes;
    std::vector<size_t> ends;
    std::mbstate_t state{};
    char one[MB_LEN_MAX];
    for (const wchar_t* c = src; *c; ++c) {
        size_t n = std::wcrtomb(one, *c, &state);
        if (n == static_cast<size_t>(-1)) {  // no such character in the locale's encoding
            if (dest)
                dest[0] = '\0';
            return EILSEQ;
        }
        bytes.append(one, n);
        // Records where each character ends, so that a later cut never splits one.
        ends.push_back(bytes.size());
    }
    // The longest run of whole characters of at most `limit` bytes.
    auto prefix = [&ends](size_t limit) {
        size_t n = 0;
        for (size_t end : ends) {
            if (end > limit)
                break;
            n = end;
        }
        return n;
    };
    // `count` limits the bytes converted (whole characters only).
    if (count != _TRUNCATE && count < bytes.size())
        bytes.resize(prefix(count));
    if (!dest) {  // only the size is asked for
        if (converted)
            *converted = bytes.size() + 1;
        return 0;
    }
    size_t n = bytes.size();
    errno_t result = 0;
    // With "aé" in UTF-8, size 3 and _TRUNCATE, 3 bytes and a terminator do not fit. prefix(2)
    // gives 1, so "a" is written, `converted` is 2 and the answer is STRUNCATE.
    if (n + 1 > size) {
        if (count != _TRUNCATE) {
            // `converted` keeps the 0 it was given at the start.
            dest[0] = '\0';
            return ERANGE;
        }
        n = prefix(size - 1);
        result = STRUNCATE;
    }
    std::memcpy(dest, bytes.data(), n);
    dest[n] = '\0';
    if (converted)
        *converted = n + 1;
    return result;
}

namespace sim {

std::vector<MessageBoxRecord> messageBoxes() {
    return boxes().records();
}

void setMessageBoxAnswer(int answer) {
    boxes().setAnswer(answer);
}

std::vector<std::string> debugOutput() {
    return debugLines().records();
}

}  // namespace sim
