#include <afxwin.h>

#include <atomic>
#include <vector>

#include <sim/ui.h>

#include "state.h"

CWnd::CWnd() : m_hWnd(nullptr) {}
CWnd::~CWnd() = default;

CWinThread::CWinThread() : m_pMainWnd(nullptr) {}
CWinThread::~CWinThread() = default;

CWnd* CWinThread::GetMainWnd() {
    return m_pMainWnd;
}

namespace {

// The host's main frame window and its user-interface thread.
struct MainWindow : CWnd {
    MainWindow() { m_hWnd = reinterpret_cast<HWND>(this); }
};

struct UiThread : CWinThread {
    UiThread() { m_pMainWnd = &window; }
    MainWindow window;
};

UiThread& uiThread() {
    static UiThread* thread = new UiThread;  // windows may be asked for during static teardown
    return *thread;
}

// The answers of AfxMessageBox come from the message box it shows, not from this record.
qrxplat::Recorder<sim::AfxMessageBoxRecord>& boxes() {
    static qrxplat::Recorder<sim::AfxMessageBoxRecord> recorder(IDOK);
    return recorder;
}

std::atomic<bool> threadObject{true};
const qrxplat::ResetHook resetThread([] { threadObject = true; });

}  // namespace

CWinThread* AfxGetThread() {
    return threadObject ? &uiThread() : nullptr;
}

int AfxMessageBox(LPCWSTR text, UINT type, UINT helpId) {
    boxes().record({text ? text : L"", type, helpId});
    CWinThread* thread = AfxGetThread();
    CWnd* owner = thread ? thread->GetMainWnd() : nullptr;
    return MessageBoxW(owner ? owner->GetSafeHwnd() : nullptr, text, nullptr, type);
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

}  // namespace sim
