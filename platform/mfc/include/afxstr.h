#pragma once

// Stand-in of MFC's wide string class, as far as the add-on modules use it.

#include <string>

#include <windows.h>

class CString {
  public:
    CString() = default;
    CString(LPCTSTR text) : text_(text ? text : L"") {}  // NOLINT: converts like MFC's

    operator LPCTSTR() const { return text_.c_str(); }  // NOLINT

  private:
    std::wstring text_;
};
