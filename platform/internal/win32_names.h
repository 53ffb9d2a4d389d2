#pragma once

// Windows names, with their real values, that the stand-ins, sim and the tests use and the
// system's code does not: the platform's windows.h lists only what the system calls.

#include <windows.h>

typedef unsigned char BYTE;

#define MAKELONG(a, b)                                                                         \
    ((LONG)(((WORD)(((ULONG_PTR)(a)) & 0xffff)) | ((DWORD)((WORD)(((ULONG_PTR)(b)) & 0xffff))) \
                                                      << 16))
#define MAKEWPARAM(l, h) ((WPARAM)(DWORD)MAKELONG(l, h))
#define MAKELPARAM(l, h) ((LPARAM)(DWORD)MAKELONG(l, h))
#define RGB(r, g, b) \
    ((COLORREF)(((BYTE)(r) | ((WORD)((BYTE)(g)) << 8)) | (((DWORD)(BYTE)(b)) << 16)))

#define WM_DESTROY 0x0002
#define WM_SETTEXT 0x000C
#define WM_CLOSE 0x0010
#define WM_SETICON 0x0080
#define WM_NCCREATE 0x0081
#define WM_KEYUP 0x0101
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201

#define SIZE_RESTORED 0
#define ICON_SMALL 0
#define ICON_BIG 1

#define WS_OVERLAPPED 0x00000000L
#define WS_POPUP 0x80000000L
#define WS_DISABLED 0x08000000L
#define WS_CAPTION 0x00C00000L
#define WS_GROUP 0x00020000L
#define WS_TABSTOP 0x00010000L

#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_SHOWNA 8

#define SWP_NOMOVE 0x0002
#define SWP_HIDEWINDOW 0x0080

#define IDOK 1

// Messages are delivered synchronously to the window's procedure.
WIN32_API LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
WIN32_API BOOL IsWindow(HWND window);
