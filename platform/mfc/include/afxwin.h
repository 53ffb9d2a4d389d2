#pragma once

// Stand-in of MFC's windows, threads and message boxes, as far as the add-on modules use them.

#include <windows.h>

#define MFC_API __attribute__((visibility("default")))

class MFC_API CWnd {
  public:
    CWnd();
    virtual ~CWnd();
    CWnd(CWnd const&) = delete;
    CWnd& operator=(CWnd const&) = delete;

    // The window's handle; null for a window object without a window.
    HWND GetSafeHwnd() const { return m_hWnd; }

    HWND m_hWnd;
};

class MFC_API CWinThread {
  public:
    CWinThread();
    virtual ~CWinThread();
    CWinThread(CWinThread const&) = delete;
    CWinThread& operator=(CWinThread const&) = delete;

    virtual CWnd* GetMainWnd();

    CWnd* m_pMainWnd;
};

// The thread object of the calling thread; null when there is none.
MFC_API CWinThread* AfxGetThread();

// A message box owned by the main window; answers the button chosen.
MFC_API int AfxMessageBox(LPCWSTR text, UINT type = MB_OK, UINT helpId = 0);
