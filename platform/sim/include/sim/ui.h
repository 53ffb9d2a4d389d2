#pragma once

// The user-interface stand-ins (MFC, the control kit's task dialog): what they were given, and
// what they answer.

#include <string>
#include <vector>

#include <sim/sim.h>
#include <windows.h>

namespace sim {

// ---- MFC
// The handle of the host's main window, the main window of the user-interface thread.
SIM_API HWND mainWindow();
// Whether AfxGetThread finds a thread object (default true).
SIM_API void setUiThreadObject(bool present);

struct AfxMessageBoxRecord {
    std::wstring text;
    UINT type;
    UINT helpId;
};
// Every AfxMessageBox call. Each is also shown as a Windows message box (sim::messageBoxes),
// owned by the main window, and answers what setMessageBoxAnswer scripted.
SIM_API std::vector<AfxMessageBoxRecord> afxMessageBoxes();

// ---- control kit: task dialogs
struct TaskDialogButton {
    std::wstring text;
    int id;
};

// A task dialog as it was when DoModal showed it.
struct TaskDialogRecord {
    HWND parent;  // null without a parent window
    std::vector<TaskDialogButton> buttons;
    std::wstring content;
    LPCWSTR mainIcon;  // a stock icon such as TD_WARNING_ICON; null when none was set
    int width;
    BOOL widthInDialogUnits;
    BOOL cancellation;
};
SIM_API std::vector<TaskDialogRecord> taskDialogs();
// The answer of the next DoModal calls: a button id, or IDCANCEL (the default) for a cancellation.
SIM_API void setTaskDialogAnswer(int result);

}  // namespace sim
