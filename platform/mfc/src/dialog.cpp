#include <afxwin.h>

#include <resource_section.h>

#include "mfc_internal.h"
#include "window_registry.h"

namespace {

// Dialog units become pixels through one fixed dialog base unit, that of the templates' font
// ("MS Shell Dlg", 8 points, at 96 dots per inch): 6 pixels across and 13 down per base unit.
// A horizontal dialog unit is a quarter of it, a vertical one an eighth.
constexpr int kBaseUnitX = 6;
constexpr int kBaseUnitY = 13;

// MulDiv's rounding: halves away from zero.
LONG scale(int value, int numerator, int denominator) {
    long long p = static_cast<long long>(value) * numerator;
    long long half = denominator / 2;
    return static_cast<LONG>(p >= 0 ? (p + half) / denominator : -((-p + half) / denominator));
}

RECT pixels(short x, short y, short cx, short cy) {
    LONG left = scale(x, kBaseUnitX, 4);
    LONG top = scale(y, kBaseUnitY, 8);
    return {left, top, left + scale(cx, kBaseUnitX, 4), top + scale(cy, kBaseUnitY, 8)};
}

}  // namespace

// ---- data exchange

// Here the exchange only binds controls, which goes the same way in both directions.
CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL) : m_pDlgWnd(pDlgWnd) {}

HWND CDataExchange::PrepareCtrl(int nIDC) {
    if (!m_pDlgWnd || !m_pDlgWnd->m_hWnd)
        return nullptr;
    return qrxplat::childById(m_pDlgWnd->m_hWnd, nIDC);
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    if (!pDX || rControl.m_hWnd)
        return;  // bound already
    if (HWND h = pDX->PrepareCtrl(nIDC))
        qrxplat::takeOverWindow(rControl, h);
}

// ---- dialogs

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
END_MESSAGE_MAP()

CDialog::CDialog() = default;

// The dialogs are modeless: Create names the template and the parent.
CDialog::CDialog(UINT, CWnd*) {}

CDialog::~CDialog() = default;

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    if (m_hWnd)
        return FALSE;
    qrxres::DialogTemplate const* t =
        qrxres::findDialogAnywhere(AfxGetResourceHandle(), nIDTemplate);
    if (!t)
        return FALSE;
    RECT r = pixels(t->x, t->y, t->cx, t->cy);
    DWORD style = t->style & ~static_cast<DWORD>(WS_VISIBLE);  // shown after WM_INITDIALOG
    if (!CreateEx(t->exStyle, L"#32770", t->caption ? t->caption : L"", style, r, pParentWnd, 0))
        return FALSE;
    HWND self = m_hWnd;
    HWND firstTab = nullptr;
    for (size_t i = 0; i < t->controlCount; ++i) {
        qrxres::DialogControl const& c = t->controls[i];
        qrxplat::WindowSpec spec;
        spec.windowClass = c.windowClass ? c.windowClass : L"";
        spec.text = c.text ? c.text : L"";
        spec.style = c.style | WS_CHILD;
        spec.exStyle = c.exStyle;
        spec.rect = pixels(c.x, c.y, c.cx, c.cy);
        spec.parent = self;
        spec.id = static_cast<UINT>(c.id);
        HWND h = qrxplat::createWindow(spec);
        if (h && !firstTab && (c.style & WS_TABSTOP))
            firstTab = h;
    }
    if (!IsWindow(self))
        return FALSE;
    SendMessageW(m_hWnd, WM_INITDIALOG, reinterpret_cast<WPARAM>(firstTab), 0);
    if (!IsWindow(self))
        return FALSE;
    if (t->style & WS_VISIBLE)
        ShowWindow(SW_SHOWNORMAL);
    return TRUE;
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) {
    return OnInitDialog();
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

// ---- controls

IMPLEMENT_DYNAMIC(CStatic, CWnd)
CStatic::CStatic() = default;
CStatic::~CStatic() = default;

IMPLEMENT_DYNAMIC(CButton, CWnd)
CButton::CButton() = default;
CButton::~CButton() = default;
