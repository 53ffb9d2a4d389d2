/*
 * Keeps a tree of windows in a map from handle to Window and sends their messages as direct calls:
 * deliver runs the window's own procedure, or defaultWindowProc when it has none, and returns the
 * answer. createWindow and destroyWindow send the life-cycle messages in a fixed order. A handler
 * may destroy windows, its own included, so a Window pointer has to be looked up again with find
 * after a deliver before it is used.
 */
#include <windows.h>

#include <algorithm>
#include <map>
#include <memory>

#include "window_registry.h"

namespace qrxplat {

namespace {

struct Window {
    WindowSpec spec;
    RECT rect{};  // in the parent's client coordinates, or screen coordinates without one
    // In creation order. A destroyed window is taken out of its parent's list, so the handles here
    // can be found.
    std::vector<HWND> children;
    HICON icons[2]{};
    int invalidations = 0;
    // Never cleared once set. It makes a repeated destroy return at once and stops showWindow from
    // changing the window.
    bool destroying = false;
};

struct Desktop {
    std::map<uintptr_t, std::unique_ptr<Window>> windows;
    uintptr_t nextHandle = 0x10000;  // handles are never reused, so a stale one stays invalid
    HWND focus = nullptr;
};

// Made on first use and freed when this library unloads. Every window object touches it when
// it is constructed, so it outlives them all (see CWnd::CWnd).
Desktop& desktop() {
    static Desktop d;
    return d;
}

// Null for a null, unknown or stale handle. The Window sits behind a unique_ptr, so the pointer
// stays good while other windows come and go, until this one is erased.
Window* find(HWND h) {
    auto& w = desktop().windows;
    auto it = w.find(reinterpret_cast<uintptr_t>(h));
    return it == w.end() ? nullptr : it->second.get();
}

LRESULT deliver(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = find(h);
    if (!w)
        return 0;
    WindowProcFn proc = w->spec.proc;
    return proc ? proc(h, message, wParam, lParam) : defaultWindowProc(h, message, wParam, lParam);
}

void sendSize(HWND h) {
    Window* w = find(h);
    if (!w)
        return;
    LONG cx = w->rect.right - w->rect.left;
    LONG cy = w->rect.bottom - w->rect.top;
    deliver(h, WM_SIZE, SIZE_RESTORED, MAKELPARAM(cx, cy));
}

// Windows makes a window of a negative width or height empty instead.
RECT sized(LONG left, LONG top, LONG cx, LONG cy) {
    // A left of 10 with cx -5 gives a right of 10, so the width is 0.
    return {left, top, left + std::max<LONG>(cx, 0), top + std::max<LONG>(cy, 0)};
}

void setVisible(Window* w, bool visible) {
    if (visible)
        w->spec.style |= WS_VISIBLE;
    else
        w->spec.style &= ~static_cast<DWORD>(WS_VISIBLE);
}

void sendDestroy(HWND h) {
    Window* w = find(h);
    if (!w)
        return;
    // Set before the message, so that a destroyWindow on this window from its own handler does not
    // start over.
    w->destroying = true;
    deliver(h, WM_DESTROY, 0, 0);
    // The handler may have destroyed children or the window itself, so the list is read only now.
    // It is copied because the children's handlers can change it too.
    w = find(h);
    std::vector<HWND> children = w ? w->children : std::vector<HWND>();
    for (HWND c : children)
        sendDestroy(c);
}

void sendNcDestroyAndErase(HWND h) {
    Window* w = find(h);
    if (!w)
        return;
    // A copy, because each child removes itself from this window's list. Here children go before
    // their parent, whereas WM_DESTROY reaches the parent first.
    std::vector<HWND> children = w->children;
    for (HWND c : children)
        sendNcDestroyAndErase(c);
    // The handle still works while WM_NCDESTROY is handled; it is erased only afterwards.
    deliver(h, WM_NCDESTROY, 0, 0);
    Desktop& d = desktop();
    w = find(h);
    if (!w)
        return;
    if (Window* p = find(w->spec.parent))
        p->children.erase(std::remove(p->children.begin(), p->children.end(), h),
                          p->children.end());
    if (d.focus == h)
        d.focus = nullptr;
    d.windows.erase(reinterpret_cast<uintptr_t>(h));
}

}  // namespace

HWND createWindow(WindowSpec const& spec) {
    Desktop& d = desktop();
    // A null parent makes a top-level window, but a parent handle that is not found fails the
    // call.
    if (spec.parent && !find(spec.parent))
        return nullptr;
    auto w = std::make_unique<Window>();
    w->spec = spec;
    w->rect = sized(spec.rect.left, spec.rect.top, spec.rect.right - spec.rect.left,
                    spec.rect.bottom - spec.rect.top);
    // Kept apart from the Window, which moves into the map below and may be moved or erased by a
    // handler.
    RECT const place = w->rect;
    bool visible = (spec.style & WS_VISIBLE) != 0;
    setVisible(w.get(), false);  // shown after WM_CREATE
    HWND h = reinterpret_cast<HWND>(d.nextHandle);
    d.nextHandle += 0x10;
    // Must come before the first message, since deliver drops messages for a handle it cannot
    // find.
    d.windows[reinterpret_cast<uintptr_t>(h)] = std::move(w);
    if (Window* p = find(spec.parent))
        p->children.push_back(h);

    CREATESTRUCTW cs{};
    cs.lpCreateParams = spec.createParams;
    cs.hwndParent = spec.parent;
    cs.x = place.left;
    cs.y = place.top;
    cs.cx = place.right - place.left;
    cs.cy = place.bottom - place.top;
    // The style as requested, WS_VISIBLE included, although the window itself is still hidden at
    // this point.
    cs.style = static_cast<LONG>(spec.style);
    cs.lpszName = spec.text.c_str();
    cs.lpszClass = spec.windowClass.c_str();
    cs.dwExStyle = spec.exStyle;
    deliver(h, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs));
    // An answer of -1 cancels the creation; the answer to WM_NCCREATE is not looked at. The window
    // is still hidden, so destroying it here sends no WM_SHOWWINDOW.
    if (deliver(h, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        destroyWindow(h);
        return nullptr;
    }
    sendSize(h);
    if (visible)
        showWindow(h, SW_SHOW);
    return find(h) ? h : nullptr;  // null when a handler destroyed it
}

bool subclassWindow(HWND h, WindowProcFn proc, void* owner) {
    Window* w = find(h);
    if (!w)
        return false;
    // Later messages go to the new procedure, or to defaultWindowProc if it is null. The former
    // procedure and owner are overwritten, not returned.
    w->spec.proc = proc;
    w->spec.owner = owner;
    return true;
}

void* windowOwner(HWND h) {
    Window* w = find(h);
    return w ? w->spec.owner : nullptr;
}

LRESULT defaultWindowProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = find(h);
    if (!w)
        return 0;
    switch (message) {
        case WM_CLOSE:
            destroyWindow(h);
            return 0;
        case WM_SETTEXT:
            w->spec.text = lParam ? reinterpret_cast<LPCWSTR>(lParam) : L"";
            return TRUE;
        case WM_SETICON: {
            // There are two icon slots, and WPARAM is unsigned, so this one test covers every bad
            // index.
            if (wParam > ICON_BIG)
                return 0;
            HICON previous = w->icons[wParam];
            w->icons[wParam] = reinterpret_cast<HICON>(lParam);
            return reinterpret_cast<LRESULT>(previous);
        }
        case WM_NCCREATE:
            return TRUE;
        default:
            return 0;
    }
}

HWND parentOf(HWND h) {
    Window* w = find(h);
    return w ? w->spec.parent : nullptr;
}

std::vector<HWND> childrenOf(HWND h) {
    Window* w = find(h);
    return w ? w->children : std::vector<HWND>();
}

HWND childById(HWND parent, int id) {
    // Looks at direct children only; when several share an id, the one created first wins.
    for (HWND c : childrenOf(parent))
        if (static_cast<int>(find(c)->spec.id) == id)
            return c;
    return nullptr;
}

int controlId(HWND h) {
    Window* w = find(h);
    return w ? static_cast<int>(w->spec.id) : 0;
}

std::wstring windowClass(HWND h) {
    Window* w = find(h);
    return w ? w->spec.windowClass : std::wstring();
}

DWORD windowStyle(HWND h) {
    Window* w = find(h);
    return w ? w->spec.style : 0;
}

std::wstring windowText(HWND h) {
    Window* w = find(h);
    return w ? w->spec.text : std::wstring();
}

bool setWindowText(HWND h, std::wstring const& text) {
    if (!find(h))
        return false;
    // Goes through the window's procedure, which can handle or refuse the text. The stored text
    // changes only if the message reaches defaultWindowProc.
    return deliver(h, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str())) != 0;
}

HICON windowIcon(HWND h, int kind) {
    Window* w = find(h);
    return w && kind >= 0 && kind <= ICON_BIG ? w->icons[kind] : nullptr;
}

POINT clientOrigin(HWND h) {
    POINT p{0, 0};
    // Adds up the offsets to the top: a child at (10, 20) in a window at (100, 50) starts at (110,
    // 70). A window has no frame here, so its client area starts at its own corner.
    for (Window* w = find(h); w; w = find(w->spec.parent)) {
        p.x += w->rect.left;
        p.y += w->rect.top;
    }
    return p;
}

bool windowRect(HWND h, RECT* rect) {
    Window* w = find(h);
    if (!w || !rect)
        return false;
    // The rectangle is relative to the parent, so the parent's origin is added and not the
    // window's own, which would count its offset twice.
    POINT o = clientOrigin(w->spec.parent);
    *rect = {w->rect.left + o.x, w->rect.top + o.y, w->rect.right + o.x, w->rect.bottom + o.y};
    return true;
}

bool clientRect(HWND h, RECT* rect) {
    Window* w = find(h);
    if (!w || !rect)
        return false;
    *rect = {0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
    return true;
}

bool setWindowPos(HWND h, int x, int y, int cx, int cy, UINT flags) {
    Window* w = find(h);
    if (!w)
        return false;
    RECT r = w->rect;
    if (!(flags & SWP_NOMOVE))
        r = sized(x, y, r.right - r.left, r.bottom - r.top);
    if (!(flags & SWP_NOSIZE))
        r = sized(r.left, r.top, cx, cy);
    bool resized = (r.right - r.left) != (w->rect.right - w->rect.left) ||
                   (r.bottom - r.top) != (w->rect.bottom - w->rect.top);
    // Stored before WM_SIZE goes out, so the handler already sees the new rectangle. A move alone
    // sends no message.
    w->rect = r;
    // Changes the style without sending WM_SHOWWINDOW, unlike showWindow; with both flags given,
    // showing wins.
    if (flags & SWP_SHOWWINDOW)
        setVisible(w, true);
    else if (flags & SWP_HIDEWINDOW)
        setVisible(w, false);
    if (resized)
        sendSize(h);
    return true;
}

bool showWindow(HWND h, int command) {
    Window* w = find(h);
    if (!w)
        return false;
    bool was = (w->spec.style & WS_VISIBLE) != 0;
    bool show = command != SW_HIDE;
    if (was != show && !w->destroying) {
        // Sent before the style changes, so the handler still sees the old state, and only when
        // the visibility really changes.
        deliver(h, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
        if (Window* again = find(h))
            setVisible(again, show);
    }
    return was;
}

bool isWindowVisible(HWND h) {
    Window* w = find(h);
    if (!w)
        return false;
    // One hidden ancestor is enough to make the window not visible, whatever its own style says.
    for (; w; w = find(w->spec.parent))
        if (!(w->spec.style & WS_VISIBLE))
            return false;
    return true;
}

bool destroyWindow(HWND h) {
    Window* w = find(h);
    if (!w)
        return false;
    if (w->destroying)
        return true;  // a second DestroyWindow from a WM_SHOWWINDOW or WM_DESTROY handler
    w->destroying = true;
    // Windows hides the window first: a visible child as ShowWindow(SW_HIDE) does, with
    // WM_SHOWWINDOW, a top-level window without it. Its children are not hidden.
    if (w->spec.style & WS_VISIBLE) {
        if (w->spec.style & WS_CHILD)
            deliver(h, WM_SHOWWINDOW, FALSE, 0);
        if (Window* again = find(h))
            setVisible(again, false);
    }
    // Two passes over the tree: every window gets WM_DESTROY while the handles still work, and
    // only then are they erased from the bottom up.
    sendDestroy(h);
    sendNcDestroyAndErase(h);
    return true;
}

void destroyAllWindows() {
    // Top-level windows first; each takes its children with it.
    for (;;) {
        // The search starts afresh each time, because destroying a window erases map entries and
        // its handlers may change more.
        Desktop& d = desktop();
        HWND top = nullptr;
        for (auto& [handle, w] : d.windows)
            if (!find(w->spec.parent)) {
                top = reinterpret_cast<HWND>(handle);
                break;
            }
        if (!top)
            break;
        destroyWindow(top);
    }
}

std::vector<HWND> allWindows() {
    std::vector<HWND> out;
    // Handles only grow, so the map's order is the order of creation; children are listed as well.
    for (auto& entry : desktop().windows)
        out.push_back(reinterpret_cast<HWND>(entry.first));
    return out;
}

int invalidations(HWND h) {
    Window* w = find(h);
    return w ? w->invalidations : 0;
}

HWND focusWindow() {
    return desktop().focus;
}

HWND setFocusWindow(HWND h) {
    Desktop& d = desktop();
    HWND previous = d.focus;
    // Null clears the focus, while an unknown handle leaves it as it was. No focus messages are
    // sent, and the previous window is returned either way.
    if (h == nullptr || find(h))
        d.focus = h;
    return previous;
}

}  // namespace qrxplat

using namespace qrxplat;

LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return deliver(window, message, wParam, lParam);
}

BOOL IsWindow(HWND window) {
    return find(window) ? TRUE : FALSE;
}

BOOL InvalidateRect(HWND window, const RECT*, BOOL) {
    Window* w = find(window);
    if (!w)
        return FALSE;
    // Counts calls, whatever the rectangle, for invalidations to report.
    ++w->invalidations;
    return TRUE;
}
