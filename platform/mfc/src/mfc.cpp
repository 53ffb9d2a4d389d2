#include <afxwin.h>

#include <atomic>
#include <mutex>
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

struct MfcState {
    std::mutex mutex;
    std::vector<sim::AfxMessageBoxRecord> boxes;
    std::atomic<bool> threadObject{true};
};

MfcState& state() {
    static MfcState s;
    return s;
}

const qrxplat::ResetHook resetMfc([] {
    MfcState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.boxes.clear();
    s.threadObject = true;
});

}  // namespace

CWinThread* AfxGetThread() {
    return state().threadObject ? &uiThread() : nullptr;
}

int AfxMessageBox(LPCWSTR text, UINT type, UINT helpId) {
    {
        MfcState& s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        s.boxes.push_back({text ? text : L"", type, helpId});
    }
    CWinThread* thread = AfxGetThread();
    CWnd* owner = thread ? thread->GetMainWnd() : nullptr;
    return MessageBoxW(owner ? owner->GetSafeHwnd() : nullptr, text, nullptr, type);
}

namespace sim {

HWND mainWindow() {
    return uiThread().window.GetSafeHwnd();
}

void setUiThreadObject(bool present) {
    state().threadObject = present;
}

std::vector<AfxMessageBoxRecord> afxMessageBoxes() {
    MfcState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.boxes;
}

}  // namespace sim
