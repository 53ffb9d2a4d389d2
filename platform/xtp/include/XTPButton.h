#pragma once

// Stand-in of the control kit's push button: a button with a tooltip.

#include <string>

#include <afxwin.h>

#ifndef XTP_API
#define XTP_API __attribute__((visibility("default")))
#endif

namespace qrxplat {
struct KitAccess;
}

class XTP_API CXTPButton : public CButton {
    DECLARE_DYNAMIC(CXTPButton)

  public:
    CXTPButton();
    ~CXTPButton() override;

    void SetTooltip(LPCTSTR lpszTooltip);

  private:
    friend struct qrxplat::KitAccess;
    std::wstring m_tooltip;
};
