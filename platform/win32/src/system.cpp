/*
 * Answers the system queries from one process-wide record, so a value stored by a sim setter is
 * what the next query sees. Colours and keys are stored as overrides: without an entry, a colour
 * comes from defaultColour and a key counts as up.
 */
#include <windows.h>

#include <map>

#include <sim/windows.h>

#include "state.h"

// The desktop's settings and input state: the screen's size, the system colours, the keys held
// down. sim sets them; reset puts them back.

namespace {

struct System {
    int screenWidth = 1920;
    std::map<int, DWORD> colours;
    std::map<int, bool> keysDown;
};

System& desktopSettings() {
    static System s;
    return s;
}

// Assigning a fresh record restores the width of 1920 and drops every colour and key override.
const qrxplat::ResetHook resetSystem([] { desktopSettings() = System(); });

DWORD defaultColour(int index) {
    switch (index) {
        case COLOR_HIGHLIGHT:
            return RGB(0, 120, 215);
        case COLOR_HIGHLIGHTTEXT:
            return RGB(255, 255, 255);
        default:
            return RGB(0, 0, 0);
    }
}

}  // namespace

int GetSystemMetrics(int index) {
    return index == SM_CXSCREEN ? desktopSettings().screenWidth : 0;
}

DWORD GetSysColor(int index) {
    auto& c = desktopSettings().colours;
    auto it = c.find(index);
    return it == c.end() ? defaultColour(index) : it->second;
}

SHORT GetKeyState(int key) {
    auto& k = desktopSettings().keysDown;
    auto it = k.find(key);
    // As a 16-bit SHORT, 0xFF80 is -128: the high bit is set, and the lowest bit, which Windows
    // uses for the toggle state, is clear.
    return it != k.end() && it->second ? static_cast<SHORT>(0xFF80) : 0;
}

namespace sim {

void setScreenWidth(int width) {
    desktopSettings().screenWidth = width;
}

void setSysColor(int index, DWORD colour) {
    desktopSettings().colours[index] = colour;
}

void setKeyDown(int key, bool down) {
    desktopSettings().keysDown[key] = down;
}

}  // namespace sim
