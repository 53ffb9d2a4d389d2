// The plug-in's place in the host's bars: its ribbon buttons, the ribbon category it shows,
// and its pane's tab in the outlook bar.

#include <memory>

#include <afxcontrolbars.h>
#include <commctrl.h>
#include <qrxsgutils/ResourceLoader.h>
#include <qrxui/CQOutlookTabCtrl.h>
#include <qrxui/IWView.h>
#include <qrxui/QrxRibbonButton.h>
#include <qrxui/QuorvexCategory.h>

#include "Featurebrowser.h"

namespace {

const UINT kFeaturesCommand = 111;
const UINT kPaneWindow = 157;
const unsigned kEnglishButtonName = 101;  // "Feature"
const unsigned kToolsName = 102;
const unsigned kFeaturesText = 112;
const unsigned kTooltip = 136;
const DWORD kMaskColour = 0xFF00FF;
// The pane's tab may float and auto-hide, but has no resize or close button of its own.
const DWORD kTabPaneStyle = 3;

std::wstring text(unsigned id) {
    return qrxsgutils::ResourceLoader::getString(kFeaturebrowserModule, id);
}

int smallImage() {
    return qrxsgutils::ResourceLoader::getImage(501, 502, 503, 504);
}

int largeImage() {
    return qrxsgutils::ResourceLoader::getImage(505, 506, 507, 508);
}

// Appends the button images to the category's strips; the indices they get, small and large.
void appendImages(CMFCRibbonCategory& category, int& smallIndex, int& largeIndex) {
    HINSTANCE module = ::GetModuleHandleW(kFeaturebrowserModule);
    largeIndex = category.GetLargeImages().GetCount();
    category.GetLargeImages().Load(static_cast<UINT>(largeImage()), module, TRUE);
    smallIndex = category.GetSmallImages().GetCount();
    category.GetSmallImages().Load(static_cast<UINT>(smallImage()), module, TRUE);
}

// An image list for the tab control, destroyed when the scope is left whichever way: the tab
// control keeps copies of what it is given.
class TemporaryImageList {
  public:
    TemporaryImageList(int width, int height)
        : list_(ImageList_Create(width, height, ILC_COLOR32 | ILC_MASK, 1, 1)) {}
    ~TemporaryImageList() { ImageList_Destroy(list_); }
    TemporaryImageList(TemporaryImageList const&) = delete;
    TemporaryImageList& operator=(TemporaryImageList const&) = delete;
    operator HIMAGELIST() const { return list_; }

  private:
    HIMAGELIST list_;
};

// A Features button for the host's command, with the English name given.
QrxRibbonButton* makeButton(qrxui::IResourceManager& resources, int smallIndex, int largeIndex,
                            unsigned englishName) {
    UINT command = resources.GetCommandId(kFeaturesCommand);
    resources.SetCommandString(command, kEnglishButtonName);
    // Held until it is handed over, so that a failure on the way does not leak it.
    std::unique_ptr<QrxRibbonButton> button(
        new QrxRibbonButton(command, text(kFeaturesText).c_str(), smallIndex, largeIndex, 0));
    button->SetToolTipText(text(kTooltip).c_str());
    button->setEngName(
        qrxsgutils::ResourceLoader::getEngString(kFeaturebrowserModule, englishName));
    return button.release();
}

// The first of the category's panels named `name`, ignoring case; null when none is.
CMFCRibbonPanel* panelNamed(CMFCRibbonCategory& category, std::wstring const& name) {
    for (int i = 0; i < category.GetPanelCount(); ++i) {
        CMFCRibbonPanel* panel = category.GetPanel(i);
        if (panel && _wcsicmp(panel->GetName(), name.c_str()) == 0)
            return panel;
    }
    return nullptr;
}

}  // namespace

// The host's calls let no exception out, as the host is not built to take one: a call that fails
// leaves the bars as far as it had come, as its other failures do.
void Featurebrowser::AddToRibbon(HWND ribbonBarWindow,
                                 std::shared_ptr<qrxui::IResourceManager> resources) try {
    auto* bar = DYNAMIC_DOWNCAST(CMFCRibbonBar, CWnd::FromHandle(ribbonBarWindow));
    if (!bar)
        return;
    ribbonBar = ribbonBarWindow;
    CMFCRibbonCategory* current = bar->GetActiveCategory();
    int base = current ? bar->GetCategoryIndex(current) : 1;
    std::wstring panelName = text(kToolsName);

    // Categories outside the bar (GetCategory answers null) are skipped.
    if (CMFCRibbonCategory* first = bar->GetCategory(base + 3)) {
        int smallIndex = 0;
        int largeIndex = 0;
        appendImages(*first, smallIndex, largeIndex);
        CMFCRibbonPanel* panel = panelNamed(*first, panelName);
        if (panel && resources) {
            QrxRibbonButton* button = makeButton(*resources, smallIndex, largeIndex, kFeaturesText);
            if (!panel->Insert(button, 0))
                delete button;
        }
    }

    CMFCRibbonPanel* panel = nullptr;
    auto* second = DYNAMIC_DOWNCAST(QuorvexCategory, bar->GetCategory(base));
    findOrInsertPanel(second, panel, false);
    if (!panel || !resources)
        return;
    int smallIndex = 0;
    int largeIndex = 0;
    appendImages(*second, smallIndex, largeIndex);
    panel->Add(makeButton(*resources, smallIndex, largeIndex, kEnglishButtonName));
} catch (...) {
}

void Featurebrowser::findOrInsertPanel(QuorvexCategory* category, CMFCRibbonPanel*& panel,
                                       bool atEnd) {
    if (!category)
        return;
    std::wstring name = text(kToolsName);
    if (CMFCRibbonPanel* found = panelNamed(*category, name)) {
        panel = found;
        return;
    }
    int count = category->GetPanelCount();
    // Before the last panel; a category without panels takes it as its first.
    int index = atEnd ? count : (count > 0 ? count - 1 : 0);
    panel = category->InsertPanel(index, name.c_str(), nullptr, nullptr);
}

int Featurebrowser::findCategoryByName(CMFCRibbonBar& bar, UINT stringId) {
    std::wstring name = text(stringId);
    int result = -1;
    // The main category (index 0) is never the one sought; the last match wins.
    for (int i = 1; i < bar.GetCategoryCount(); ++i) {
        CMFCRibbonCategory* category = bar.GetCategory(i);
        if (category && _wcsicmp(category->GetName(), name.c_str()) == 0)
            result = bar.GetCategoryIndex(category);
    }
    return result;
}

void Featurebrowser::showToolsCategory() {
    auto* bar = DYNAMIC_DOWNCAST(CMFCRibbonBar, CWnd::FromHandle(ribbonBar));
    if (!bar)
        return;
    int index = findCategoryByName(*bar, kToolsName);
    if (index == -1)
        return;
    bar->ShowCategory(index);
    bar->SetActiveCategory(bar->GetCategory(index), TRUE);
}

// A text that cannot be made leaves `out` as it was.
void Featurebrowser::GetEngString(UINT id, std::wstring& out) try {
    out = qrxsgutils::ResourceLoader::getEngString(kFeaturebrowserModule, id);
} catch (...) {
}

void Featurebrowser::AddToWindow(HWND, std::shared_ptr<qrxui::IResourceManager>) {}

void Featurebrowser::AddToOutlookBar(HWND outlookBar,
                                     std::shared_ptr<qrxui::IResourceManager> resources) try {
    auto* bar = dynamic_cast<qrxui::IWView<CMFCOutlookBar>*>(CWnd::FromHandle(outlookBar));
    if (!bar)
        return;
    CQOutlookTabCtrl* tab = bar->GetTabCtrl();
    outlookTabCtrl = tab;
    if (!tab)
        return;
    int tabIndex = tab->GetTabsNum();
    int imageIndex = tab->GetImageListCount();

    HINSTANCE module = ::GetModuleHandleW(kFeaturebrowserModule);
    CPngImage large;
    large.Load(static_cast<UINT>(largeImage()), module);
    CPngImage small;
    small.Load(static_cast<UINT>(smallImage()), module);

    qrxsgutils::PIXELS const pixels = qrxsgutils::ResourceLoader::m_Pixel;
    int const largeSize = static_cast<int>(pixels.w * 1.5);
    TemporaryImageList largeList(largeSize, largeSize);
    ImageList_AddMasked(largeList, large, kMaskColour);
    TemporaryImageList smallList(pixels.w, pixels.h);
    ImageList_AddMasked(smallList, small, kMaskColour);
    tab->AddImageList(largeList, largeSize, kMaskColour);
    tab->AddToolbarImageList(smallList, pixels.w, kMaskColour);

    UINT paneId = resources ? resources->GetCommandId(kPaneWindow) : kPaneWindow;
    pane.createPane(RECT{0, 0, 200, 300}, bar, paneId);
    pane.m_pOwnerDoc = bar->m_pOwnerDoc;
    pane.EnableDocking(0);
    if (resources)
        resources->RegisterWindow(pane.GetSafeHwnd());
    tab->AddControl(&pane, text(kFeaturesText).c_str(), imageIndex, TRUE, kTabPaneStyle);
    tab->ShowTab(tabIndex, FALSE, TRUE, FALSE);
} catch (...) {
}
