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
typedef long LONG;
typedef unsigned short LANGID;
typedef intptr_t LPARAM;
typedef uintptr_t WPARAM;
typedef intptr_t LRESULT;
typedef int errno_t;
typedef short SHORT;
typedef intptr_t INT_PTR;
typedef uintptr_t UINT_PTR;
typedef uintptr_t ULONG_PTR;
typedef DWORD COLORREF;
typedef void* LPVOID;
typedef void* HANDLE;
typedef const char* LPCSTR;
typedef const wchar_t* LPCWSTR;
typedef wchar_t* LPWSTR;
// The modules are built for Unicode.
typedef LPCWSTR LPCTSTR;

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

typedef RECT* LPRECT;
typedef const RECT* LPCRECT;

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

#define LOWORD(l) ((WORD)(((ULONG_PTR)(l)) & 0xffff))
#define HIWORD(l) ((WORD)((((ULONG_PTR)(l)) >> 16) & 0xffff))
#define MAKEINTRESOURCEW(i) ((LPWSTR)((ULONG_PTR)((WORD)(i))))

// Window messages.
#define WM_CREATE 0x0001
#define WM_SIZE 0x0005
#define WM_SHOWWINDOW 0x0018
#define WM_NOTIFY 0x004E
#define WM_NCDESTROY 0x0082
#define WM_KEYDOWN 0x0100
#define WM_INITDIALOG 0x0110
#define WM_COMMAND 0x0111

// Notifications.
#define BN_CLICKED 0

struct NMHDR {
    HWND hwndFrom;
    UINT_PTR idFrom;
    UINT code;
};

struct CREATESTRUCTW {
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCWSTR lpszName;
    LPCWSTR lpszClass;
    DWORD dwExStyle;
};
typedef CREATESTRUCTW* LPCREATESTRUCT;

// Window styles.
#define WS_CHILD 0x40000000L
#define WS_VISIBLE 0x10000000L
#define WS_CLIPCHILDREN 0x02000000L
#define WS_SYSMENU 0x00080000L

// ShowWindow commands.
#define SW_SHOW 5

// SetWindowPos flags.
#define SWP_NOSIZE 0x0001
#define SWP_NOZORDER 0x0004
#define SWP_NOACTIVATE 0x0010
#define SWP_FRAMECHANGED 0x0020
#define SWP_SHOWWINDOW 0x0040

// Virtual keys.
#define VK_CANCEL 0x03
#define VK_CONTROL 0x11
#define VK_ESCAPE 0x1B
#define VK_NUMPAD1 0x61
#define VK_NUMPAD3 0x63

#define SM_CXSCREEN 0
#define COLOR_HIGHLIGHT 13
#define COLOR_HIGHLIGHTTEXT 14

// Message box styles and answers.
#define MB_OK 0x00000000L
#define MB_ICONINFORMATION 0x00000040L
#define IDCANCEL 2

#define _TRUNCATE ((size_t)-1)
#ifndef STRUNCATE
#define STRUNCATE 80
#endif

// Marks the window for repainting; nothing is drawn here.
WIN32_API BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
WIN32_API int GetSystemMetrics(int index);
WIN32_API DWORD GetSysColor(int index);
// The high bit (a negative answer) while the key is down.
WIN32_API SHORT GetKeyState(int key);
// An icon group of the module's resources, by id (MAKEINTRESOURCEW); null when there is none.
WIN32_API HICON LoadIconW(HINSTANCE module, LPCWSTR name);
// The handle of a loaded library by its file name ("featurebrowser.dll"); null when no library
// of that name is loaded.
WIN32_API HMODULE GetModuleHandleW(LPCWSTR moduleName);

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
