/*
 * Answers questions about windows by passing each on to the platform layer, turning its results
 * into plain values where needed. Nothing here changes a window or keeps state of its own.
 */
#include <sim/windows.h>

#include "win32_internal.h"
#include "window_registry.h"

namespace sim {

bool isWindow(HWND window) {
    return IsWindow(window) != FALSE;
}

RECT windowRect(HWND window) {
    // Starts as zeros, so the result is defined even if the call below fills nothing in.
    RECT r{0, 0, 0, 0};
    qrxplat::windowRect(window, &r);
    return r;
}

bool isVisible(HWND window) {
    return qrxplat::isWindowVisible(window);
}

std::wstring windowText(HWND window) {
    return qrxplat::windowText(window);
}

std::wstring windowClass(HWND window) {
    return qrxplat::windowClass(window);
}

DWORD windowStyle(HWND window) {
    return qrxplat::windowStyle(window);
}

int controlId(HWND window) {
    return qrxplat::controlId(window);
}

HWND parentWindow(HWND window) {
    return qrxplat::parentOf(window);
}

std::vector<HWND> childWindows(HWND window) {
    return qrxplat::childrenOf(window);
}

HWND childWindow(HWND parent, int id) {
    return qrxplat::childById(parent, id);
}

HWND focusWindow() {
    return qrxplat::focusWindow();
}

int invalidations(HWND window) {
    return qrxplat::invalidations(window);
}

unsigned windowIconId(HWND window, int kind) {
    qrxplat::IconInfo info;
    // The result is 0 when there is no info for the window's icon of that kind.
    return qrxplat::iconInfo(qrxplat::windowIcon(window, kind), &info) ? info.id : 0;
}

}  // namespace sim
