#pragma once

// What the Windows stand-in keeps beside its window registry, for the other stand-ins and sim:
// the clipboard, the icons LoadIconW made, and the PNG header reader. Once per process.

#include <cstddef>
#include <string>
#include <vector>

#include <windows.h>

namespace qrxplat {

// The clipboard, with Windows' rules: it must be open (by one window at a time) to be emptied or
// written; writing Unicode text replaces the text that was there.
bool openClipboard(HWND owner);
bool emptyClipboard();
bool setClipboardText(std::wstring const& text);
bool closeClipboard();

// Icons made by LoadIconW: the module and id they came from, and their image sizes.
struct IconInfo {
    const wchar_t* module;
    unsigned id;
    std::vector<int> sizes;  // width of each image of the group
};
bool iconInfo(HICON icon, IconInfo* info);

// Width and height from a PNG's header; false for bytes that are not a PNG.
bool pngSize(const unsigned char* data, size_t size, int* width, int* height);

}  // namespace qrxplat
