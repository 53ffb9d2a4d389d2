#pragma once

// Stand-in of MFC's ribbon: a bar of categories (tabs), each with panels of elements. The bar
// owns its categories, a category its panels, a panel its elements.

#include <vector>

#include <afxtoolbarimages.h>
#include <afxwin.h>

class CMFCRibbonBar;
class CMFCRibbonCategory;

// An element of a panel: a button, a label ...
class MFC_API CMFCRibbonBaseElement : public CCmdTarget {
    DECLARE_DYNAMIC(CMFCRibbonBaseElement)

  public:
    CMFCRibbonBaseElement();
    ~CMFCRibbonBaseElement() override;
    CMFCRibbonBaseElement(CMFCRibbonBaseElement const&) = delete;
    CMFCRibbonBaseElement& operator=(CMFCRibbonBaseElement const&) = delete;

    virtual void SetToolTipText(LPCTSTR lpszText);

  protected:
    UINT m_nID;
    CString m_strText;
    CString m_strToolTip;
};

class MFC_API CMFCRibbonButton : public CMFCRibbonBaseElement {
    DECLARE_DYNAMIC(CMFCRibbonButton)

  public:
    CMFCRibbonButton();
    // The image indices point into the category's small and large image lists; -1 for none.
    CMFCRibbonButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex = -1,
                     int nLargeImageIndex = -1, BOOL bAlwaysShowDescription = FALSE);
    ~CMFCRibbonButton() override;

  protected:
    int m_nSmallImageIndex;
    int m_nLargeImageIndex;
};

// A named group of elements within a category; it deletes its elements.
class MFC_API CMFCRibbonPanel : public CObject {
    DECLARE_DYNCREATE(CMFCRibbonPanel)

  public:
    explicit CMFCRibbonPanel(LPCTSTR lpszName = nullptr, HICON hIcon = nullptr);
    ~CMFCRibbonPanel() override;
    CMFCRibbonPanel(CMFCRibbonPanel const&) = delete;
    CMFCRibbonPanel& operator=(CMFCRibbonPanel const&) = delete;

    LPCTSTR GetName() const { return m_strName; }
    // The panel takes the element.
    virtual void Add(CMFCRibbonBaseElement* pElem);
    // The panel takes the element at `nIndex` (0 to the count); FALSE (and the element stays the
    // caller's) for another index or a null element.
    virtual BOOL Insert(CMFCRibbonBaseElement* pElem, int nIndex);
    int GetCount() const { return static_cast<int>(m_arElements.size()); }

  protected:
    friend class CMFCRibbonCategory;

    CString m_strName;
    std::vector<CMFCRibbonBaseElement*> m_arElements;
};

// A tab of the ribbon; it deletes its panels.
class MFC_API CMFCRibbonCategory : public CObject {
    DECLARE_DYNCREATE(CMFCRibbonCategory)

  public:
    CMFCRibbonCategory();
    ~CMFCRibbonCategory() override;
    CMFCRibbonCategory(CMFCRibbonCategory const&) = delete;
    CMFCRibbonCategory& operator=(CMFCRibbonCategory const&) = delete;

    LPCTSTR GetName() const { return m_strName; }
    // A new panel at the end; of class `pRTI` (derived from CMFCRibbonPanel) when given.
    CMFCRibbonPanel* AddPanel(LPCTSTR lpszPanelName, HICON hIcon = nullptr,
                              CRuntimeClass* pRTI = nullptr);
    int GetPanelCount() const { return static_cast<int>(m_arPanels.size()); }
    // Null for an index out of range.
    CMFCRibbonPanel* GetPanel(int nIndex);
    CMFCToolBarImages& GetSmallImages() { return m_SmallImages; }
    CMFCToolBarImages& GetLargeImages() { return m_LargeImages; }

  protected:
    friend class CMFCRibbonBar;

    // A new panel of class `pRTI` (or CMFCRibbonPanel) with the name, not yet in the category.
    static CMFCRibbonPanel* MakePanel(LPCTSTR lpszPanelName, HICON hIcon, CRuntimeClass* pRTI);

    CString m_strName;
    std::vector<CMFCRibbonPanel*> m_arPanels;
    CMFCToolBarImages m_SmallImages;
    CMFCToolBarImages m_LargeImages;
    BOOL m_bIsVisible;
    CMFCRibbonBar* m_pParentRibbonBar;
};

// The ribbon bar window; it deletes its categories.
class MFC_API CMFCRibbonBar : public CWnd {
    DECLARE_DYNAMIC(CMFCRibbonBar)

  public:
    CMFCRibbonBar();
    ~CMFCRibbonBar() override;

    // A new category at `nInsertAt` (-1: at the end), of class `pRTI` (derived from
    // CMFCRibbonCategory) when given; its image strips are loaded from the resource ids that
    // are not 0. Null for a class that is not a creatable category.
    CMFCRibbonCategory* AddCategory(LPCTSTR lpszName, UINT uiSmallImagesResID,
                                    UINT uiLargeImagesResID, int nInsertAt = -1,
                                    CRuntimeClass* pRTI = nullptr);
    int GetCategoryCount() const { return static_cast<int>(m_arCategories.size()); }
    // Null for an index out of range.
    CMFCRibbonCategory* GetCategory(int nIndex) const;
    // -1 for a category that is not the bar's.
    int GetCategoryIndex(CMFCRibbonCategory* pCategory) const;
    // FALSE for an index out of range.
    BOOL ShowCategory(int nIndex, BOOL bShow = TRUE);
    // Makes the category the active (selected) one; with `bForceRestore` a minimized ribbon is
    // shown again. FALSE for a category that is not the bar's or not visible.
    BOOL SetActiveCategory(CMFCRibbonCategory* pCategory, BOOL bForceRestore = FALSE);
    CMFCRibbonCategory* GetActiveCategory() const { return m_pActiveCategory; }

  protected:
    std::vector<CMFCRibbonCategory*> m_arCategories;
    CMFCRibbonCategory* m_pActiveCategory;
};
