#pragma once

// The window registry of the Windows stand-in: every window's procedure, owner object, parent,
// children, id, class, style, text, place and visibility, once per process. Windows calls and
// MFC build on it; sim reads it. User-interface thread only, as Windows' windows are.

#include <string>
#include <vector>

#include <win32_names.h>

namespace qrxplat {

using WindowProcFn = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

struct WindowSpec {
    std::wstring windowClass;
    std::wstring text;
    DWORD style = 0;
    DWORD exStyle = 0;
    RECT rect{};  // in the parent's client coordinates; in screen coordinates without a parent
    HWND parent = nullptr;
    UINT id = 0;
    WindowProcFn proc = nullptr;  // null: default processing only
    void* owner = nullptr;        // the object that owns the window (an MFC CWnd)
    LPVOID createParams = nullptr;
};

// Creates the window: WM_NCCREATE, WM_CREATE (-1 destroys it again and answers null), WM_SIZE,
// and WM_SHOWWINDOW when it is created visible.
HWND createWindow(WindowSpec const& spec);
// Replaces the window's procedure and owner (subclassing); answers false for no window.
bool subclassWindow(HWND window, WindowProcFn proc, void* owner);
void* windowOwner(HWND window);
// Windows' default processing (WM_CLOSE destroys, WM_SETTEXT, WM_SETICON ...).
LRESULT defaultWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

HWND parentOf(HWND window);
std::vector<HWND> childrenOf(HWND window);
HWND childById(HWND parent, int id);
int controlId(HWND window);
std::wstring windowClass(HWND window);
DWORD windowStyle(HWND window);
std::wstring windowText(HWND window);
// Sends WM_SETTEXT.
bool setWindowText(HWND window, std::wstring const& text);
HICON windowIcon(HWND window, int kind);

// Screen coordinates; false (and `rect` unchanged) without a window.
bool windowRect(HWND window, RECT* rect);
// (0, 0, width, height): the windows have no frame.
bool clientRect(HWND window, RECT* rect);
// The screen position of the window's client origin; (0, 0) without a window.
POINT clientOrigin(HWND window);
// Windows' SetWindowPos, x and y in the parent's client coordinates, a negative width or height
// made 0: WM_SIZE on a change of size; SWP_SHOWWINDOW / SWP_HIDEWINDOW change visibility without
// WM_SHOWWINDOW, as Windows does.
bool setWindowPos(HWND window, int x, int y, int cx, int cy, UINT flags);
// Windows' ShowWindow: WM_SHOWWINDOW only when the visibility changes. Answers whether the
// window was visible before.
bool showWindow(HWND window, int command);
// The window and all its parents carry WS_VISIBLE.
bool isWindowVisible(HWND window);
// Hides the window first (a visible child with WM_SHOWWINDOW, as ShowWindow(SW_HIDE) does; a
// top-level window without it), then WM_DESTROY to the window and then its children,
// WM_NCDESTROY children first; the handles are invalid afterwards.
bool destroyWindow(HWND window);
// Destroys every window (sim::reset).
void destroyAllWindows();
std::vector<HWND> allWindows();
// How often InvalidateRect was called on the window.
int invalidations(HWND window);

HWND focusWindow();
HWND setFocusWindow(HWND window);

}  // namespace qrxplat
