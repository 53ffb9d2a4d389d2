/*
 * Implements the host's ribbon category, ribbon button and outlook bar on top of the MFC classes.
 * The outlook bar creates its tab control when its own window is created, and GetTabCtrl hands the
 * control out once it has a window. The tab control keeps copies of the image lists given to it
 * and destroys them with itself.
 */
#include <qrxui/CQOutlookTabCtrl.h>
#include <qrxui/IWView.h>
#include <qrxui/QrxRibbonButton.h>
#include <qrxui/QuorvexCategory.h>

#include "gdi.h"

IMPLEMENT_DYNCREATE(QuorvexCategory, CMFCRibbonCategory)

QuorvexCategory::QuorvexCategory() = default;
QuorvexCategory::~QuorvexCategory() = default;

CMFCRibbonPanel* QuorvexCategory::InsertPanel(int index, const wchar_t* name, HICON icon,
                                              CRuntimeClass* runtimeClass) {
    // An index equal to the panel count is allowed and appends; the check comes before MakePanel,
    // so a refused index creates no panel.
    if (index < 0 || index > GetPanelCount())
        return nullptr;
    CMFCRibbonPanel* panel = MakePanel(name, icon, runtimeClass);
    // Panels from this index on move up by one.
    if (panel)
        m_arPanels.insert(m_arPanels.begin() + index, panel);
    return panel;
}

IMPLEMENT_DYNAMIC(QrxRibbonButton, CMFCRibbonButton)

QrxRibbonButton::QrxRibbonButton(UINT command, const wchar_t* text, int smallImage, int largeImage,
                                 int alwaysShowDescription)
    : CMFCRibbonButton(command, text, smallImage, largeImage, alwaysShowDescription) {}

QrxRibbonButton::~QrxRibbonButton() = default;

void QrxRibbonButton::setEngName(const std::wstring& name) {
    m_engName = name;
}

IMPLEMENT_DYNAMIC(CQOutlookTabCtrl, CMFCOutlookBarTabCtrl)

// Makes the image-list registry now, so that it outlives the copies this object destroys.
CQOutlookTabCtrl::CQOutlookTabCtrl() {
    qrxplat::liveImageLists();
}

// Destroys just the copies made by keepCopy; the lists that callers passed in stay theirs.
CQOutlookTabCtrl::~CQOutlookTabCtrl() {
    for (auto const* lists : {&m_imageLists, &m_toolbarImageLists})
        for (ImageList const& l : *lists)
            ImageList_Destroy(l.copy);
}

int CQOutlookTabCtrl::GetImageListCount() const {
    return static_cast<int>(m_imageLists.size());
}

namespace {

// Appends a copy of the list; its index, or -1 for a handle that is no image list.
template <class Lists>
int keepCopy(Lists& lists, HIMAGELIST imageList, int width, DWORD maskColour) {
    // Since the entry owns a copy, the caller may destroy its own list afterwards. A failed copy
    // appends nothing, so the indexes stay without gaps.
    HIMAGELIST copy = qrxplat::duplicateImageList(imageList);
    if (!copy)
        return -1;
    lists.push_back({copy, width, maskColour});
    // Tab and toolbar lists are counted separately: the first list added to either one gets index
    // 0.
    return static_cast<int>(lists.size()) - 1;
}

}  // namespace

int CQOutlookTabCtrl::AddImageList(HIMAGELIST imageList, int width, DWORD maskColour) {
    return keepCopy(m_imageLists, imageList, width, maskColour);
}

int CQOutlookTabCtrl::AddToolbarImageList(HIMAGELIST imageList, int width, DWORD maskColour) {
    return keepCopy(m_toolbarImageLists, imageList, width, maskColour);
}

namespace qrxui {

BEGIN_MESSAGE_MAP(IWView<CMFCOutlookBar>, CMFCOutlookBar)
ON_WM_CREATE()
END_MESSAGE_MAP()

IWView<CMFCOutlookBar>::IWView() = default;
IWView<CMFCOutlookBar>::~IWView() = default;

CQOutlookTabCtrl* IWView<CMFCOutlookBar>::GetTabCtrl() {
    return m_wndTabCtrl.GetSafeHwnd() ? &m_wndTabCtrl : nullptr;
}

int IWView<CMFCOutlookBar>::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    // The base creates the bar's window first, as the tab control becomes its child; -1 makes the
    // window creation fail.
    if (CMFCOutlookBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    RECT rect{0, 0, lpCreateStruct->cx, lpCreateStruct->cy};
    m_wndTabCtrl.Create(L"AfxOutlookBarTabs", L"", WS_CHILD | WS_VISIBLE, rect, this, 1);
    return 0;
}

}  // namespace qrxui
