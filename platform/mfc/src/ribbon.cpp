/*
 * Models a ribbon as a tree of owned objects: a bar holds categories, a category holds panels, a
 * panel holds elements, and the destructor at each of these levels deletes what it holds.
 * Categories and panels are created here, either as the standard class or through a run-time class
 * given by the caller, while elements are passed in ready-made. Nothing is drawn. Successful
 * category activations are logged per bar and read through ribbonActivations.
 */
#include <afxribbonbar.h>

#include <algorithm>
#include <map>

#include "bars_internal.h"

namespace {

// Holds one flag per successful SetActiveCategory call, in call order: whether bForceRestore was
// set. The bar's destructor erases the entry, so a new bar at the same address starts empty.
std::map<const CMFCRibbonBar*, std::vector<bool>>& activations() {
    static std::map<const CMFCRibbonBar*, std::vector<bool>> a;
    return a;
}

}  // namespace

namespace qrxplat {

std::vector<bool> ribbonActivations(const CMFCRibbonBar* bar) {
    auto it = activations().find(bar);
    return it == activations().end() ? std::vector<bool>() : it->second;
}

}  // namespace qrxplat

IMPLEMENT_DYNAMIC(CMFCRibbonBaseElement, CCmdTarget)

CMFCRibbonBaseElement::CMFCRibbonBaseElement() : m_nID(0) {}
CMFCRibbonBaseElement::~CMFCRibbonBaseElement() = default;

void CMFCRibbonBaseElement::SetToolTipText(LPCTSTR lpszText) {
    m_strToolTip = lpszText;
}

IMPLEMENT_DYNAMIC(CMFCRibbonButton, CMFCRibbonBaseElement)

CMFCRibbonButton::CMFCRibbonButton() : m_nSmallImageIndex(-1), m_nLargeImageIndex(-1) {}

// The id is assigned in the body because it is a member of the base class, whose constructor has
// just set it to 0. The last argument is ignored.
CMFCRibbonButton::CMFCRibbonButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex,
                                   int nLargeImageIndex, BOOL)
    : m_nSmallImageIndex(nSmallImageIndex), m_nLargeImageIndex(nLargeImageIndex) {
    m_nID = nID;
    m_strText = lpszText;
}

CMFCRibbonButton::~CMFCRibbonButton() = default;

IMPLEMENT_DYNCREATE(CMFCRibbonPanel, CObject)

CMFCRibbonPanel::CMFCRibbonPanel(LPCTSTR lpszName, HICON) : m_strName(lpszName) {}

// The panel owns its elements, so they must come from new, and an element must sit in one panel
// once; otherwise it would be deleted twice.
CMFCRibbonPanel::~CMFCRibbonPanel() {
    for (CMFCRibbonBaseElement* e : m_arElements)
        delete e;
}

void CMFCRibbonPanel::Add(CMFCRibbonBaseElement* pElem) {
    if (pElem)
        m_arElements.push_back(pElem);
}

// An index equal to the count appends: with three elements, 0 to 3 are accepted and 4 is refused.
// When FALSE is returned the panel has not taken ownership, and the element is still the caller's
// to delete.
BOOL CMFCRibbonPanel::Insert(CMFCRibbonBaseElement* pElem, int nIndex) {
    if (!pElem || nIndex < 0 || nIndex > GetCount())
        return FALSE;
    m_arElements.insert(m_arElements.begin() + nIndex, pElem);
    return TRUE;
}

IMPLEMENT_DYNCREATE(CMFCRibbonCategory, CObject)

CMFCRibbonCategory::CMFCRibbonCategory() : m_bIsVisible(TRUE), m_pParentRibbonBar(nullptr) {}

CMFCRibbonCategory::~CMFCRibbonCategory() {
    for (CMFCRibbonPanel* p : m_arPanels)
        delete p;
}

// Creates a panel without storing it; the caller owns the result. The class check has to come
// before the static_cast, which verifies nothing itself. CreateObject takes no arguments, so the
// name is set afterwards, and on that path the icon is not used.
CMFCRibbonPanel* CMFCRibbonCategory::MakePanel(LPCTSTR lpszPanelName, HICON hIcon,
                                               CRuntimeClass* pRTI) {
    if (!pRTI)
        return new CMFCRibbonPanel(lpszPanelName, hIcon);
    if (!pRTI->IsDerivedFrom(RUNTIME_CLASS(CMFCRibbonPanel)))
        return nullptr;
    auto* panel = static_cast<CMFCRibbonPanel*>(pRTI->CreateObject());
    if (panel)
        panel->m_strName = lpszPanelName;
    return panel;
}

// Stores the panel only if MakePanel gave one, so the list holds no null entry. The category then
// owns it, and the returned pointer is just for access.
CMFCRibbonPanel* CMFCRibbonCategory::AddPanel(LPCTSTR lpszPanelName, HICON hIcon,
                                              CRuntimeClass* pRTI) {
    CMFCRibbonPanel* panel = MakePanel(lpszPanelName, hIcon, pRTI);
    if (panel)
        m_arPanels.push_back(panel);
    return panel;
}

CMFCRibbonPanel* CMFCRibbonCategory::GetPanel(int nIndex) {
    return nIndex >= 0 && nIndex < GetPanelCount() ? m_arPanels[static_cast<size_t>(nIndex)]
                                                   : nullptr;
}

IMPLEMENT_DYNAMIC(CMFCRibbonBar, CWnd)

// Makes the record now, so that it outlives this object even in static storage.
CMFCRibbonBar::CMFCRibbonBar() : m_pActiveCategory(nullptr) {
    activations();
}

// Deleting a category also deletes its panels and their elements, so pointers obtained from
// AddCategory, AddPanel or GetPanel end with the bar.
CMFCRibbonBar::~CMFCRibbonBar() {
    activations().erase(this);
    for (CMFCRibbonCategory* c : m_arCategories)
        delete c;
}

CMFCRibbonCategory* CMFCRibbonBar::AddCategory(LPCTSTR lpszName, UINT uiSmallImagesResID,
                                               UINT uiLargeImagesResID, int nInsertAt,
                                               CRuntimeClass* pRTI) {
    CMFCRibbonCategory* category = nullptr;
    // A class that is not derived from CMFCRibbonCategory, or that cannot create objects, leaves
    // the pointer null, and the bar stays unchanged.
    if (!pRTI)
        category = new CMFCRibbonCategory;
    else if (pRTI->IsDerivedFrom(RUNTIME_CLASS(CMFCRibbonCategory)))
        category = static_cast<CMFCRibbonCategory*>(pRTI->CreateObject());
    if (!category)
        return nullptr;
    category->m_strName = lpszName;
    category->m_pParentRibbonBar = this;
    // A resource id of 0 means no images. A failed load does not stop the category from being
    // added.
    if (uiSmallImagesResID)
        category->m_SmallImages.Load(uiSmallImagesResID);
    if (uiLargeImagesResID)
        category->m_LargeImages.Load(uiLargeImagesResID);
    // An index out of range appends instead of failing. With two categories, 0, 1 and 2 insert at
    // that place, while -1 and 3 add at the end.
    if (nInsertAt < 0 || nInsertAt > GetCategoryCount())
        m_arCategories.push_back(category);
    else
        m_arCategories.insert(m_arCategories.begin() + nInsertAt, category);
    return category;
}

CMFCRibbonCategory* CMFCRibbonBar::GetCategory(int nIndex) const {
    return nIndex >= 0 && nIndex < GetCategoryCount() ? m_arCategories[static_cast<size_t>(nIndex)]
                                                      : nullptr;
}

// Compares addresses without following the pointer, so a category of another bar simply gives -1.
// Null gives -1 too.
int CMFCRibbonBar::GetCategoryIndex(CMFCRibbonCategory* pCategory) const {
    auto it = std::find(m_arCategories.begin(), m_arCategories.end(), pCategory);
    return pCategory && it != m_arCategories.end() ? static_cast<int>(it - m_arCategories.begin())
                                                   : -1;
}

// Changes just the flag that SetActiveCategory tests; the category keeps its index, so other
// indices stay valid.
BOOL CMFCRibbonBar::ShowCategory(int nIndex, BOOL bShow) {
    CMFCRibbonCategory* category = GetCategory(nIndex);
    if (!category)
        return FALSE;
    category->m_bIsVisible = bShow ? TRUE : FALSE;
    return TRUE;
}

BOOL CMFCRibbonBar::SetActiveCategory(CMFCRibbonCategory* pCategory, BOOL bForceRestore) {
    // The index test comes first because it also rejects null, before m_bIsVisible is read through
    // the pointer.
    if (GetCategoryIndex(pCategory) < 0 || !pCategory->m_bIsVisible)
        return FALSE;
    m_pActiveCategory = pCategory;
    // Reached by accepted calls alone, including one that activates the category already active.
    activations()[this].push_back(bForceRestore != FALSE);
    return TRUE;
}
