#pragma once

// Stand-in of the control kit's task dialog. DoModal never blocks: it records the dialog as it
// stands and answers what sim scripted.

#include <cstdint>
#include <string>
#include <vector>

#include <afxwin.h>
#include <windows.h>

#ifndef XTP_API
#define XTP_API __attribute__((visibility("default")))
#endif

// The task dialog's stock warning icon (a resource id, not a text).
#ifndef TD_WARNING_ICON
#define TD_WARNING_ICON ((LPCWSTR)(uintptr_t)(WORD)(-1))
#endif

class XTP_API CXTPTaskDialog {
  public:
    explicit CXTPTaskDialog(CWnd* parent = nullptr);
    virtual ~CXTPTaskDialog();
    CXTPTaskDialog(CXTPTaskDialog const&) = delete;
    CXTPTaskDialog& operator=(CXTPTaskDialog const&) = delete;

    // A custom button; DoModal answers `id` when it is chosen.
    void AddButton(LPCWSTR text, int id);
    void SetContent(LPCWSTR text);
    // A stock icon such as TD_WARNING_ICON.
    void SetMainIcon(LPCWSTR icon);
    void SetWidth(int width, BOOL dialogUnits = FALSE);
    // Whether the dialog may be closed without a button (Esc, the close box).
    void EnableCancellation(BOOL enable = TRUE);
    // The id of the button chosen, IDCANCEL for a cancellation.
    virtual INT_PTR DoModal(BOOL useComCtl32 = TRUE);

  private:
    struct Button {
        std::wstring text;
        int id;
    };
    CWnd* parent_;
    std::vector<Button> buttons_;
    std::wstring content_;
    LPCWSTR mainIcon_ = nullptr;
    int width_ = 0;
    BOOL widthInDialogUnits_ = FALSE;
    BOOL cancellation_ = FALSE;
};
