/*
 * Provides the process-wide objects that MFC code expects, and functions that drive windows as a
 * user would. A single thread object owns the main window, the module state holds the current
 * resource handle, and AfxMessageBox ties the two worlds together by recording its call before
 * showing a box. These objects are function-local statics made on first use. A reset destroys the
 * windows, then builds the main window and the module state anew.
 */
#include <afxwin.h>

#include <atomic>
#include <string>
#include <vector>

#include <resource_section.h>
#include <sim/ui.h>
#include <sim/windows.h>

#include "mfc_internal.h"
#include "state.h"
#include "window_registry.h"

CWinThread::CWinThread() : m_pMainWnd(nullptr) {}
CWinThread::~CWinThread() = default;

CWnd* CWinThread::GetMainWnd() {
    return m_pMainWnd;
}

namespace {

// The host's main frame window and its user-interface thread.
struct UiThread : CWinThread {
    UiThread() {
        m_pMainWnd = &window;
        makeWindow();
    }
    // Has an effect only while the window object has no handle, because CreateEx refuses a second
    // window. That lets the constructor and resetWindows share it.
    void makeWindow() {
        window.CreateEx(0, L"QuorvexMainFrame", L"Quorvex", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE,
                        RECT{0, 0, 1920, 1040}, nullptr, 0);
    }
    CWnd window;
};

UiThread& uiThread() {
    static UiThread thread;
    return thread;
}

// The answers of AfxMessageBox come from the message box it shows, not from this record.
qrxplat::Recorder<sim::AfxMessageBoxRecord>& boxes() {
    static qrxplat::Recorder<sim::AfxMessageBoxRecord> recorder(IDOK);
    return recorder;
}

// When false, AfxGetThread returns null as if the calling thread had no MFC thread object; the
// UiThread itself and its main window stay alive.
std::atomic<bool> threadObject{true};

// The host's own module: resources are looked for there until a plug-in switches the handle.
HINSTANCE hostModule() {
    return static_cast<HINSTANCE>(qrxres::moduleHandle(L"Quorvex.exe"));
}

AFX_MODULE_STATE& moduleState() {
    static AFX_MODULE_STATE state{hostModule()};
    return state;
}

const qrxplat::ResetHook resetMfc([] {
    threadObject = true;
    qrxplat::resetWindows();
});

}  // namespace

namespace qrxplat {

// Old windows go first, since the main frame cannot be created again while its object still holds
// a handle. If uiThread() is first used here, its constructor has just made the window and the
// second makeWindow is refused.
void resetWindows() {
    destroyAllWindows();
    clearTemporaries();
    uiThread().makeWindow();
    moduleState() = AFX_MODULE_STATE{hostModule()};
}

}  // namespace qrxplat

CWinThread* AfxGetThread() {
    return threadObject ? &uiThread() : nullptr;
}

// Records the call before the box is shown, then returns the box's own answer. The main window
// becomes the owner; without a thread object the box has none. A null text is recorded as empty.
int AfxMessageBox(LPCWSTR text, UINT type, UINT helpId) {
    boxes().record({text ? text : L"", type, helpId});
    CWinThread* thread = AfxGetThread();
    CWnd* owner = thread ? thread->GetMainWnd() : nullptr;
    return MessageBoxW(owner ? owner->GetSafeHwnd() : nullptr, text, nullptr, type);
}

AFX_MODULE_STATE* AfxGetModuleState() {
    return &moduleState();
}

HINSTANCE AfxGetResourceHandle() {
    return moduleState().m_hCurrentResourceHandle;
}

void AfxSetResourceHandle(HINSTANCE hInstResource) {
    moduleState().m_hCurrentResourceHandle = hInstResource;
}

namespace sim {

HWND mainWindow() {
    return uiThread().window.GetSafeHwnd();
}

void setUiThreadObject(bool present) {
    threadObject = present;
}

std::vector<AfxMessageBoxRecord> afxMessageBoxes() {
    return boxes().records();
}

// Delivers at once and returns after the handlers have run; nothing is queued. True means that
// some PreTranslateMessage consumed the message, so the target window did not receive it.
bool postMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG msg{window, message, wParam, lParam, 0, {0, 0}};
    return qrxplat::routeMessage(msg);
}

void pressKey(HWND window, UINT key, bool control) {
    if (!IsWindow(window))
        return;
    qrxplat::setFocusWindow(window);
    // Control is marked down before the key message so that handlers reading the key state see the
    // combination, and is released at the end even if the window is gone.
    if (control)
        setKeyDown(VK_CONTROL, true);
    postMessage(window, WM_KEYDOWN, key, 1);
    // The key-down handler may have destroyed the window, for example by closing it.
    if (IsWindow(window))
        postMessage(window, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
    if (control)
        setKeyDown(VK_CONTROL, false);
}

// Sends the parent the notification a clicked button would send: the control id in the low word,
// BN_CLICKED in the high word. CWnd::OnCommand looks its handler up by these two. The button
// itself receives no message, and a button without a parent does nothing.
void clickButton(HWND button) {
    HWND parent = qrxplat::parentOf(button);
    if (!parent)
        return;
    SendMessageW(parent, WM_COMMAND, MAKEWPARAM(qrxplat::controlId(button), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
}

void resizeWindow(HWND window, int width, int height) {
    qrxplat::setWindowPos(window, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void pressCloseButton(HWND pane) {
    SendMessageW(pane, WM_CLOSE, 0, 0);
}

// Matches run-time class names along the whole base chain, so "CDockablePane" also finds a
// CMFCOutlookBar. Windows without an owning MFC object are skipped, and the break keeps a window
// from being listed twice.
std::vector<HWND> windowsOfClass(const char* className) {
    std::vector<HWND> out;
    if (!className)
        return out;
    for (HWND h : qrxplat::allWindows()) {
        CWnd* wnd = CWnd::FromHandlePermanent(h);
        if (!wnd)
            continue;
        for (const CRuntimeClass* c = wnd->GetRuntimeClass(); c; c = c->m_pBaseClass)
            if (std::string(c->m_lpszClassName) == className) {
                out.push_back(h);
                break;
            }
    }
    return out;
}

}  // namespace sim
