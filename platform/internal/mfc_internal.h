#pragma once

// What the MFC stand-in offers the rest of the platform and sim beyond MFC itself.

#include <afxwin.h>
#include <win32_names.h>

// Message-map entries that only the stand-ins' own classes and the tests use.
#define ON_WM_DESTROY() {WM_DESTROY, 0, 0, 0, AfxSig_vv, AFX_MSG_THUNK_OF(self->OnDestroy())},
#define ON_WM_CLOSE() {WM_CLOSE, 0, 0, 0, AfxSig_vv, AFX_MSG_THUNK_OF(self->OnClose())},
#define ON_MESSAGE(message, memberFxn) \
    {message, 0, 0, 0, AfxSig_lwl, AFX_MSG_THUNK_OF(*result = self->memberFxn(wParam, lParam))},

namespace qrxplat {

// MFC's SubclassWindow: the object takes over a window that no object owns (its messages now
// reach the object's map). False when the object has a window or the window an owner.
bool takeOverWindow(CWnd& wnd, HWND window);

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
