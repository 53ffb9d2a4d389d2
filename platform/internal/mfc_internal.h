#pragma once

// What the MFC stand-in offers the rest of the platform and sim beyond MFC itself.

#include <afxwin.h>

namespace qrxplat {

// The message loop's treatment of one posted message: PreTranslateMessage of the window's
// object and then of each parent's, dispatch when none consumed it. True when consumed.
bool routeMessage(MSG& msg);

// Puts MFC's process state back: every window destroyed, temporary objects dropped, the main
// window made again, the resource handle reset.
void resetWindows();
// Drops the objects that FromHandle made for windows without an owner.
void clearTemporaries();

}  // namespace qrxplat

// Where resources come from; the host sets it, the add-ons only save and restore it.
MFC_API void AfxSetResourceHandle(HINSTANCE hInstResource);
