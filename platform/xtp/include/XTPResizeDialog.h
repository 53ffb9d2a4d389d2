#pragma once

// Stand-in of the control kit's resizable dialog: controls registered with anchors follow the
// growth of the dialog's client area.

#include <utility>
#include <vector>

#include <afxwin.h>

#ifndef XTP_API
#define XTP_API __attribute__((visibility("default")))
#endif

// The fractions of the dialog's growth by which each edge of a control moves.
class XTP_API CXTPResizeRect {
  public:
    CXTPResizeRect(double l, double t, double r, double b) : left(l), top(t), right(r), bottom(b) {}
    double left;
    double top;
    double right;
    double bottom;
};

class XTP_API CXTPResize {
  public:
    // No resize flags are kept: the stand-in has none of the kit's size limits.
    CXTPResize(CWnd* pWnd, UINT nFlags = 0);
    virtual ~CXTPResize();
    CXTPResize(CXTPResize const&) = delete;
    CXTPResize& operator=(CXTPResize const&) = delete;

    // FALSE when the window has no control of that id; a second call replaces the anchor.
    BOOL SetResize(int nID, const CXTPResizeRect& rrcSizing);

  protected:
    // Remembers the window's client size, from which the next resize is measured.
    void Init();
    // Moves the anchored controls by their share of the change from the last size.
    void Size(int cx, int cy);

  private:
    CWnd* m_pWnd;
    std::vector<std::pair<int, CXTPResizeRect>> m_items;
    int m_cx = 0;
    int m_cy = 0;
};

class XTP_API CXTPResizeDialog : public CDialog, public CXTPResize {
    DECLARE_DYNAMIC(CXTPResizeDialog)

  public:
    CXTPResizeDialog();
    explicit CXTPResizeDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr, UINT nFlags = 0);
    ~CXTPResizeDialog() override;

    BOOL OnInitDialog() override;

  protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);

    DECLARE_MESSAGE_MAP()
};
