#pragma once

// The windows of the stand-ins: cause what a user or Windows would (keys, resizes, clicks, the
// close button) by the messages Windows would send, and read the windows back.

#include <string>
#include <vector>

#include <sim/sim.h>
#include <win32_names.h>

namespace sim {

// ---- input
// Presses and releases `key` in `window` (which takes the focus), with Control held or not:
// WM_KEYDOWN then WM_KEYUP, each offered to PreTranslateMessage from the window up through its
// parents and dispatched to the window only when none consumed it.
SIM_API void pressKey(HWND window, UINT key, bool control = false);
// Posts one message to `window` and routes it as the message loop does; true when a
// PreTranslateMessage consumed it (it was then not dispatched).
SIM_API bool postMessage(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// Holds a key down or releases it (GetKeyState).
SIM_API void setKeyDown(int key, bool down);
// Clicks a button control: BN_CLICKED to its parent in WM_COMMAND.
SIM_API void clickButton(HWND button);
// Resizes a window as the user does; its place stays.
SIM_API void resizeWindow(HWND window, int width, int height);
// Presses a pane's close button (WM_CLOSE).
SIM_API void pressCloseButton(HWND pane);

// ---- the screen
SIM_API void setScreenWidth(int width);
SIM_API void setSysColor(int index, DWORD colour);

// ---- windows
SIM_API bool isWindow(HWND window);
// Screen coordinates; all zero without a window.
SIM_API RECT windowRect(HWND window);
// The window and its parents are visible (IsWindowVisible).
SIM_API bool isVisible(HWND window);
SIM_API std::wstring windowText(HWND window);
SIM_API std::wstring windowClass(HWND window);
SIM_API DWORD windowStyle(HWND window);
SIM_API int controlId(HWND window);
SIM_API HWND parentWindow(HWND window);
SIM_API std::vector<HWND> childWindows(HWND window);
SIM_API HWND childWindow(HWND parent, int id);
SIM_API HWND focusWindow();
// Every window whose owning MFC object is of the run-time class `className` or derived from it.
SIM_API std::vector<HWND> windowsOfClass(const char* className);
// How often the window was invalidated.
SIM_API int invalidations(HWND window);

// The icon that WM_SETICON gave the window (ICON_BIG or ICON_SMALL): its resource id, 0 for none.
SIM_API unsigned windowIconId(HWND window, int kind);
// A library's module handle by its file name ("featurebrowser.dll"), as the host hands it to
// the plug-in.
SIM_API HMODULE moduleHandle(const wchar_t* module);

// ---- the clipboard
SIM_API std::wstring clipboardText();
SIM_API bool clipboardHasText();
// Whether someone left it open.
SIM_API bool clipboardOpen();

// ---- MFC panes
struct DockablePaneState {
    std::wstring caption;
    BOOL hasGripper = FALSE;
    UINT id = 0;
    DWORD style = 0;
    DWORD tabbedStyle = 0;
    DWORD controlBarStyle = 0;
    DWORD enabledAlignment = 0;  // EnableDocking
    bool floating = false;
    RECT floatRect{};
    int dockMethod = 0;
    int loadStateCalls = 0;  // the base LoadState / SaveState
    int saveStateCalls = 0;
    int showPaneCalls = 0;  // the base ShowPane
};
// The state of the CDockablePane that owns `pane`; false when it is none.
SIM_API bool dockablePane(HWND pane, DockablePaneState* state);

}  // namespace sim
