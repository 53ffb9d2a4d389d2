#pragma once

// Stand-in of the Windows types and calls that the add-on modules use. Windows are objects
// that the stand-ins keep; message boxes never block and answer what the test scripted.

#include <cerrno>
#include <cstdarg>
#include <cstddef>
#include <cstdint>

#define WIN32_API __attribute__((visibility("default")))

typedef int BOOL;
typedef unsigned int UINT;
typedef unsigned long DWORD;
typedef unsigned short WORD;
typedef unsigned char BYTE;
typedef long LONG;
typedef unsigned short LANGID;
typedef intptr_t LPARAM;
typedef uintptr_t WPARAM;
typedef intptr_t LRESULT;
typedef int errno_t;
typedef const char* LPCSTR;
typedef const wchar_t* LPCWSTR;

struct HWND__;
typedef HWND__* HWND;
struct HINSTANCE__;
typedef HINSTANCE__* HINSTANCE;
typedef HINSTANCE HMODULE;
struct HMENU__;
typedef HMENU__* HMENU;
struct HICON__;
typedef HICON__* HICON;
struct HBITMAP__;
typedef HBITMAP__* HBITMAP;

#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif

struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};

struct POINT {
    LONG x;
    LONG y;
};

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};

// Message box styles and answers.
#define MB_OK 0x00000000L
#define MB_ICONINFORMATION 0x00000040L
#define IDOK 1
#define IDCANCEL 2

#define _TRUNCATE ((size_t)-1)
#ifndef STRUNCATE
#define STRUNCATE 80
#endif

WIN32_API int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT style);
WIN32_API int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT style);
WIN32_API void OutputDebugStringA(LPCSTR text);

// Case-insensitive comparison of wide texts (letters of every script, by simple case folding).
WIN32_API int _wcsicmp(const wchar_t* a, const wchar_t* b);

// Bounded copy. A null destination or size 0 writes nothing (EINVAL); a source that does not
// fit with its terminator leaves an empty string (ERANGE); a null source leaves an empty string
// (EINVAL).
WIN32_API errno_t wcscpy_s(wchar_t* dest, size_t size, const wchar_t* src);
template <size_t N>
inline errno_t wcscpy_s(wchar_t (&dest)[N], const wchar_t* src) {
    return wcscpy_s(dest, N, src);
}

// Formatting that cuts output to fit when `count` is _TRUNCATE (answering -1 when it cut).
WIN32_API int _vsnprintf_s(char* buffer, size_t size, size_t count, const char* format,
                           va_list args);
WIN32_API int _snprintf_s(char* buffer, size_t size, size_t count, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
template <size_t N>
inline int _snprintf_s(char (&buffer)[N], size_t count, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int n = _vsnprintf_s(buffer, N, count, format, args);
    va_end(args);
    return n;
}

// Wide to multi-byte in the encoding of the current C locale. A character that the encoding
// lacks fails the call (EILSEQ, empty string). With `count` _TRUNCATE the text is cut to fit;
// otherwise a text that does not fit leaves an empty string (ERANGE). `converted` receives the
// bytes written, terminator included.
WIN32_API errno_t wcstombs_s(size_t* converted, char* dest, size_t size, const wchar_t* src,
                             size_t count);
