#include <windows.h>

#include <cstdio>
#include <cstring>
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

// The longest prefix of at most `limit` bytes that does not cut a character.
size_t utf8Prefix(std::string const& bytes, size_t limit) {
    size_t n = limit;
    while (n > 0 && n < bytes.size() && (static_cast<unsigned char>(bytes[n]) & 0xC0) == 0x80)
        --n;
    return n;
}

// Case folding by the Unicode tables of the C library, whatever the process's locale is.
wint_t fold(wchar_t c) {
    static locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    return utf8 ? towlower_l(static_cast<wint_t>(c), utf8) : std::towlower(static_cast<wint_t>(c));
}

int record(HWND owner, std::wstring text, std::wstring caption, UINT style, bool noCaption) {
    return boxes().record({owner, std::move(text), std::move(caption), style, noCaption});
}

}  // namespace

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT style) {
    return record(owner, widen(text), widen(caption), style, caption == nullptr);
}

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT style) {
    return record(owner, text ? text : L"", caption ? caption : L"", style, caption == nullptr);
}

void OutputDebugStringA(LPCSTR text) {
    debugLines().record(text ? text : "");
}

void OutputDebugStringW(LPCWSTR text) {
    std::string narrow = text ? qrxplat::toUtf8(text, std::wcslen(text)) : std::string();
    OutputDebugStringA(narrow.c_str());
}

int _wcsicmp(const wchar_t* a, const wchar_t* b) {
    for (;; ++a, ++b) {
        wint_t ca = fold(*a);
        wint_t cb = fold(*b);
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
    if (n >= size) {
        dest[0] = L'\0';
        return ERANGE;
    }
    std::wmemcpy(dest, src, n + 1);
    return 0;
}

int vsprintf_s(char* buffer, size_t size, const char* format, va_list args) {
    if (!buffer || size == 0 || !format)
        return -1;
    int n = std::vsnprintf(buffer, size, format, args);
    if (n < 0 || static_cast<size_t>(n) >= size) {
        buffer[0] = '\0';
        return -1;
    }
    return n;
}

int sprintf_s(char* buffer, size_t size, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int n = vsprintf_s(buffer, size, format, args);
    va_end(args);
    return n;
}

int _vsnprintf_s(char* buffer, size_t size, size_t count, const char* format, va_list args) {
    if (!buffer || size == 0 || !format)
        return -1;
    size_t limit = count == _TRUNCATE ? size : (count < size ? count + 1 : size);
    int n = std::vsnprintf(buffer, limit, format, args);
    if (n < 0) {
        buffer[0] = '\0';
        return -1;
    }
    if (static_cast<size_t>(n) >= limit) {
        if (count == _TRUNCATE)
            return -1;  // cut to fit, terminated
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
    if (!src || (!dest && size != 0))
        return EINVAL;
    std::string bytes = qrxplat::toUtf8(src, std::wcslen(src));
    // `count` limits the bytes converted (whole characters only).
    if (count != _TRUNCATE && count < bytes.size())
        bytes.resize(utf8Prefix(bytes, count));
    if (!dest) {  // only the size is asked for
        if (converted)
            *converted = bytes.size() + 1;
        return 0;
    }
    if (size == 0)
        return EINVAL;
    size_t n = bytes.size();
    errno_t result = 0;
    if (n + 1 > size) {
        if (count != _TRUNCATE) {
            dest[0] = '\0';
            return ERANGE;
        }
        n = utf8Prefix(bytes, size - 1);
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
