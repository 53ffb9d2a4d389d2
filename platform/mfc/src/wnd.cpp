/*
 * Implements the core of the MFC object model: run-time class checks, message maps and the tie
 * between a CWnd and its window. A message enters at mfcWndProc, which finds the owning object in
 * the window registry; it then passes through AfxCallWndProc and WindowProc to OnWndMsg, which
 * searches the message maps, and falls back to default processing if no handler takes it. The tie
 * has two sides, m_hWnd in the object and the owner in the registry. CreateEx and takeOverWindow
 * set it up, and WM_NCDESTROY clears the handle.
 */
#include <afxwin.h>

#include <map>
#include <memory>

#include "mfc_internal.h"
#include "window_registry.h"

// ---- run-time classes

const CRuntimeClass CObject::classCObject = {"CObject", sizeof(CObject), 0xFFFF, nullptr, nullptr};

CObject::~CObject() = default;

CRuntimeClass* CObject::GetRuntimeClass() const {
    return RUNTIME_CLASS(CObject);
}

BOOL CObject::IsKindOf(const CRuntimeClass* cls) const {
    return GetRuntimeClass()->IsDerivedFrom(cls);
}

// Gives null for a class that has no creation function, so callers have to check the result.
CObject* CRuntimeClass::CreateObject() const {
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

// Walks from this class towards the root, so a class counts as derived from itself. Descriptors
// are compared by address, not by name.
BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
    for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
        if (c == base)
            return TRUE;
    return FALSE;
}

CObject* AfxDynamicDownCast(const CRuntimeClass* cls, CObject* object) {
    return object && object->IsKindOf(cls) ? object : nullptr;
}

// ---- message maps

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

CCmdTarget::CCmdTarget() = default;
CCmdTarget::~CCmdTarget() = default;

// The end of the base chain: no base map, and a table holding just the AfxSig_end entry that stops
// the loop in findEntry.
const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, AfxSig_end, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const {
    return GetThisMessageMap();
}

// ---- windows

namespace {

// Objects that FromHandle made for windows that no object owns; dropped with their window.
std::map<HWND, std::unique_ptr<CWnd>>& temporaries() {
    static std::map<HWND, std::unique_ptr<CWnd>> t;
    return t;
}

void dropTemporary(HWND h) {
    auto& t = temporaries();
    auto it = t.find(h);
    if (it == t.end())
        return;
    it->second->m_hWnd = nullptr;  // the window is not the temporary's to destroy
    t.erase(it);
}

// Removes temporaries whose windows are gone. Taking the iterator that erase returns is needed
// because the erased one is no longer valid.
void pruneTemporaries() {
    auto& t = temporaries();
    for (auto it = t.begin(); it != t.end();) {
        if (IsWindow(it->first)) {
            ++it;
        } else {
            it->second->m_hWnd = nullptr;
            it = t.erase(it);
        }
    }
}

// The window procedure of every window that an MFC object owns.
LRESULT mfcWndProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* wnd = static_cast<CWnd*>(qrxplat::windowOwner(h));
    if (!wnd)
        return qrxplat::defaultWindowProc(h, message, wParam, lParam);
    // The object needs its handle before the WM_CREATE handlers run, and CreateEx cannot store it
    // until createWindow has returned.
    if (message == WM_NCCREATE)
        wnd->m_hWnd = h;
    return AfxCallWndProc(wnd, h, message, wParam, lParam);
}

// Searches the most derived map first and then its bases, so a derived class's entry wins over an
// inherited one. Ids match by range: an entry from 100 to 110 takes id 105.
const AFX_MSGMAP_ENTRY* findEntry(const AFX_MSGMAP* map, UINT message, UINT code, UINT id) {
    for (; map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr)
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->nSig != AfxSig_end; ++e)
            if (e->nMessage == message && e->nCode == code && e->nID <= id && id <= e->nLastID)
                return e;
    return nullptr;
}

}  // namespace

// The handle is cleared after WindowProc, so handlers of WM_NCDESTROY can still use it. With it
// cleared, the object can create a window again.
LRESULT AfxCallWndProc(CWnd* wnd, HWND, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = wnd->WindowProc(message, wParam, lParam);
    if (message == WM_NCDESTROY)
        wnd->m_hWnd = nullptr;
    return result;
}

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::CWnd() : m_hWnd(nullptr) {
    // Makes the window registry now, so that it outlives this object even in static storage.
    qrxplat::windowOwner(nullptr);
}

// Destroys the window only if the registry names this object as owner, which leaves out
// temporaries. Derived parts are already gone by now, so messages sent during the destruction
// reach CWnd's own virtual functions, not the overrides; a class that needs its handlers must call
// DestroyWindow earlier.
CWnd::~CWnd() {
    if (m_hWnd && IsWindow(m_hWnd) && qrxplat::windowOwner(m_hWnd) == this)
        qrxplat::destroyWindow(m_hWnd);
    m_hWnd = nullptr;
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
    return static_cast<CWnd*>(qrxplat::windowOwner(hWnd));
}

// Returns the owning object if there is one, otherwise a temporary that is reused while the window
// lives. The map owns the temporary, so callers must not delete it or keep it: pruning,
// takeOverWindow and clearTemporaries all end it.
CWnd* CWnd::FromHandle(HWND hWnd) {
    if (!IsWindow(hWnd))
        return nullptr;
    if (CWnd* owner = FromHandlePermanent(hWnd))
        return owner;
    pruneTemporaries();
    auto& slot = temporaries()[hWnd];
    // operator[] has just added an empty slot if the handle was new; a filled one is the temporary
    // from an earlier call.
    if (!slot) {
        slot = std::make_unique<CWnd>();
        slot->m_hWnd = hWnd;
    }
    return slot.get();
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext*) {
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam) {
    if (m_hWnd)
        return FALSE;
    HWND parent = pParentWnd ? pParentWnd->m_hWnd : nullptr;
    if ((dwStyle & WS_CHILD) && !IsWindow(parent))
        return FALSE;  // Windows makes no child window without a parent
    qrxplat::WindowSpec spec;
    spec.windowClass = lpszClassName ? lpszClassName : L"AfxWnd";
    spec.text = lpszWindowName ? lpszWindowName : L"";
    spec.style = dwStyle;
    spec.exStyle = dwExStyle;
    spec.rect = rect;
    spec.parent = parent;
    spec.id = nID;
    spec.proc = &mfcWndProc;
    // The owner travels with the request so that mfcWndProc can find this object for messages sent
    // during creation.
    spec.owner = this;
    spec.createParams = lpParam;
    HWND h = qrxplat::createWindow(spec);
    m_hWnd = h;  // null when WM_CREATE refused
    return h ? TRUE : FALSE;
}

BOOL CWnd::DestroyWindow() {
    return m_hWnd && qrxplat::destroyWindow(m_hWnd) ? TRUE : FALSE;
}

void CWnd::GetWindowRect(LPRECT lpRect) const {
    qrxplat::windowRect(m_hWnd, lpRect);
}

// Shifts the rectangle by the screen position of the client area: with the origin at (100, 50),
// the corner (110, 70) becomes (10, 20). Width and height stay the same.
void CWnd::ScreenToClient(LPRECT r) const {
    if (!m_hWnd || !r)
        return;
    POINT o = qrxplat::clientOrigin(m_hWnd);
    *r = {r->left - o.x, r->top - o.y, r->right - o.x, r->bottom - o.y};
}

// The first argument, the window to be placed after, is ignored; only position, size and flags are
// passed on.
BOOL CWnd::SetWindowPos(const CWnd*, int x, int y, int cx, int cy, UINT nFlags) {
    return qrxplat::setWindowPos(m_hWnd, x, y, cx, cy, nFlags) ? TRUE : FALSE;
}

BOOL CWnd::ShowWindow(int nCmdShow) {
    return qrxplat::showWindow(m_hWnd, nCmdShow) ? TRUE : FALSE;
}

BOOL CWnd::IsWindowVisible() const {
    return qrxplat::isWindowVisible(m_hWnd) ? TRUE : FALSE;
}

void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase) {
    if (m_hWnd)
        ::InvalidateRect(m_hWnd, lpRect, bErase);
}

void CWnd::SetWindowText(LPCTSTR lpszString) {
    qrxplat::setWindowText(m_hWnd, lpszString ? lpszString : L"");
}

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon) {
    return reinterpret_cast<HICON>(::SendMessageW(
        m_hWnd, WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(hIcon)));
}

BOOL CWnd::PreTranslateMessage(MSG*) {
    return FALSE;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

// WM_COMMAND and WM_NOTIFY go through their own virtual functions, which search by code and id;
// other messages are looked up with both as 0. A handler that returns FALSE leaves the message to
// default processing, and pResult is then not written.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    LRESULT result = 0;
    BOOL handled = FALSE;
    if (message == WM_COMMAND) {
        handled = OnCommand(wParam, lParam);
        result = handled;
    } else if (message == WM_NOTIFY) {
        handled = OnNotify(wParam, lParam, &result);
    } else if (const AFX_MSGMAP_ENTRY* e = findEntry(GetMessageMap(), message, 0, 0)) {
        handled = e->pfn(this, wParam, lParam, &result);
    }
    if (handled && pResult)
        *pResult = result;
    return handled;
}

// Splits wParam into notification code and control id: a click on button 101 is looked up as
// BN_CLICKED with id 101. The handler's result value is dropped, since OnWndMsg reports just
// whether the command was handled.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    const AFX_MSGMAP_ENTRY* e =
        findEntry(GetMessageMap(), WM_COMMAND, HIWORD(wParam), LOWORD(wParam));
    LRESULT ignored = 0;
    return e && e->pfn(this, wParam, lParam, &ignored) ? TRUE : FALSE;
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (!header)
        return FALSE;
    // Notification codes are negative numbers kept in an unsigned field, and the search uses their
    // low 16 bits: NM_CLICK, which is -2, is looked up as 0xFFFE.
    const AFX_MSGMAP_ENTRY* e =
        findEntry(GetMessageMap(), WM_NOTIFY, static_cast<WORD>(header->code),
                  static_cast<UINT>(header->idFrom));
    return e && e->pfn(this, 0, lParam, pResult) ? TRUE : FALSE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return m_hWnd ? qrxplat::defaultWindowProc(m_hWnd, message, wParam, lParam) : 0;
}

// The default handlers do what default processing does with their message, also when called
// directly outside of it.
int CWnd::OnCreate(LPCREATESTRUCT) {
    return 0;
}

void CWnd::OnSize(UINT, int, int) {}

void CWnd::OnShowWindow(BOOL, UINT) {}

void CWnd::OnClose() {
    // Goes straight to default processing; sending WM_CLOSE through WindowProc again would find
    // the same map entry and recurse without end.
    DefWindowProc(WM_CLOSE, 0, 0);
}

void CWnd::OnDestroy() {}

namespace qrxplat {

// Binds an object to a window that already exists, as DDX_Control does for dialog controls. It
// refuses if the object has a window, the handle is not a window, or another object owns it, so a
// window has at most one owner.
bool takeOverWindow(CWnd& wnd, HWND window) {
    if (wnd.m_hWnd || !IsWindow(window) || CWnd::FromHandlePermanent(window))
        return false;
    // The temporary must go first, or two objects would stand for one window. Pointers that
    // FromHandle returned for it earlier become invalid.
    dropTemporary(window);
    subclassWindow(window, &mfcWndProc, &wnd);
    // Set by hand because WM_NCCREATE, which sets it for created windows, is long past.
    wnd.m_hWnd = window;
    return true;
}

// Offers the message to the target's object and then to each parent's, skipping windows without
// one, until a PreTranslateMessage takes it. A parent can thus catch keys meant for its child.
bool routeMessage(MSG& msg) {
    for (HWND h = msg.hwnd; h; h = parentOf(h)) {
        CWnd* wnd = CWnd::FromHandlePermanent(h);
        if (wnd && wnd->PreTranslateMessage(&msg))
            return true;
    }
    // The objects received a pointer to msg, so a change they made to it takes effect here. The
    // handler's result is not returned.
    SendMessageW(msg.hwnd, msg.message, msg.wParam, msg.lParam);
    return false;
}

// Handles are cleared before the objects are deleted, so their destructors do not touch windows
// that belong to others or are already gone.
void clearTemporaries() {
    auto& t = temporaries();
    for (auto& entry : t)
        entry.second->m_hWnd = nullptr;
    t.clear();
}

}  // namespace qrxplat
