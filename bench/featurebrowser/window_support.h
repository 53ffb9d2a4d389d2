#pragma once

// The window the benchmarks make report windows in, as the pane would be; made once, with the
// feature browser's resources as MFC's.

#include <afxwin.h>
#include <mfc_internal.h>
#include <sim/windows.h>

inline CWnd& reportParentWindow() {
    static CWnd parent;
    if (!parent.GetSafeHwnd()) {
        AfxSetResourceHandle(sim::moduleHandle(L"featurebrowser.dll"));
        parent.CreateEx(0, nullptr, L"", WS_POPUP | WS_VISIBLE, RECT{0, 0, 1200, 800}, nullptr, 0);
    }
    return parent;
}
