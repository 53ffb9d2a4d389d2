#pragma once

// Stand-in of MFC's wide string class, as far as the add-on modules use it.

#include <string>

#include <windows.h>

class CString {
  public:
    CString() = default;
    CString(LPCTSTR text) : text_(text ? text : L"") {}     // NOLINT: converts like MFC's
    CString(std::wstring text) : text_(std::move(text)) {}  // NOLINT

    operator LPCTSTR() const { return text_.c_str(); }  // NOLINT
    LPCTSTR GetString() const { return text_.c_str(); }
    void Empty() { text_.clear(); }
    // Like wcscmp.
    int Compare(LPCTSTR other) const { return text_.compare(other ? other : L""); }

    friend bool operator==(CString const& a, LPCTSTR b) { return a.Compare(b) == 0; }
    friend bool operator!=(CString const& a, LPCTSTR b) { return a.Compare(b) != 0; }

  private:
    std::wstring text_;
};
