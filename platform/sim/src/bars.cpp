/*
 * Builds ribbon bars and Outlook bars as windows under the main window, and reads such bars back
 * into plain state structs. The make functions create a bar, fill it, move it into one
 * process-wide store and hand out its window handle. The readers go the other way: they look the
 * handle up in the permanent handle map, check the object's class and copy out what it holds,
 * partly through pointers to members. A reset hook empties the store, after which the handles
 * given out earlier no longer name a bar. The resource manager here answers by plain arithmetic
 * and logs what it was told.
 */
#include <sim/bars.h>

#include <afxcontrolbars.h>
#include <qrxsgutils/ResourceLoader.h>
#include <qrxui/CQOutlookTabCtrl.h>
#include <qrxui/IWView.h>
#include <qrxui/QrxRibbonButton.h>
#include <qrxui/QuorvexCategory.h>
#include <sim/ui.h>

#include "bars_internal.h"
#include "gdi.h"
#include "state.h"

namespace {

using qrxplat::CategoryPeek;
using qrxplat::ElementPeek;
using qrxplat::PanelPeek;
using qrxplat::RibbonButtonPeek;
using qrxplat::TabsPeek;

// Read the same way: the host's classes, and the image strips that sim also fills.
struct ButtonPeek : QrxRibbonButton {
    // Taken through the derived class, which may name protected members. The pointer still belongs
    // to the class that declares the member, so it applies to host objects that were never created
    // as a ButtonPeek.
    static constexpr auto engName = &ButtonPeek::m_engName;
};
struct ImagesPeek : CMFCToolBarImages {
    static constexpr auto images = &ImagesPeek::m_images;
    // Appends entries without a bitmap behind whatever the strip holds, so with 3 placeholders in
    // an empty strip the next entry lands at index 3. A count of zero or less adds nothing.
    static void addPlaceholders(CMFCToolBarImages& strip, int count) {
        for (int i = 0; i < count; ++i)
            (strip.*images).push_back({nullptr, 0, 16, 16});
    }
};
struct TabCtrlPeek : CQOutlookTabCtrl {
    static constexpr auto imageLists = &TabCtrlPeek::m_imageLists;
    static constexpr auto toolbarImageLists = &TabCtrlPeek::m_toolbarImageLists;
};

using OutlookBar = qrxui::IWView<CMFCOutlookBar>;

// The bars sim made, and the windows standing in for other plug-ins' tabs.
struct Bars {
    // The registries that the bars' objects use are made first, by objects of the same
    // classes, so that they outlive these at exit.
    Bars() {
        // Statics are destroyed in the reverse of the order in which their construction finished,
        // and whatever these two locals set up is finished before Bars itself is.
        CMFCRibbonBar ribbon;
        OutlookBar outlook;
    }

    // Members are destroyed from last to first, so at exit the tab windows go before the Outlook
    // bars, the same order that resetBars uses. Keep both in step.
    std::vector<std::unique_ptr<CMFCRibbonBar>> ribbons;
    std::vector<std::unique_ptr<OutlookBar>> outlookBars;
    std::vector<std::unique_ptr<CWnd>> tabWindows;
};

Bars& bars() {
    static Bars b;
    return b;
}

// The tab windows are children of an Outlook bar's tab control, so they are destroyed while that
// parent still exists.
const qrxplat::ResetHook resetBars([] {
    Bars& b = bars();
    b.tabWindows.clear();
    b.outlookBars.clear();
    b.ribbons.clear();
});

// The position in the result is the image's index in the strip; placeholders are listed too.
std::vector<unsigned> imageIds(CMFCToolBarImages& strip) {
    std::vector<unsigned> ids;
    for (auto const& image : strip.*ImagesPeek::images)
        ids.push_back(image.resourceId);
    return ids;
}

// Gives one state for each list, in order. A list whose handle has no info still yields an entry,
// with just its width and mask colour, so indexes keep matching the control's own.
template <typename List>
std::vector<sim::ImageListState> imageLists(List const& lists) {
    std::vector<sim::ImageListState> out;
    for (auto const& l : lists) {
        sim::ImageListState s;
        qrxplat::ImageListInfo info;
        if (qrxplat::imageListInfo(l.copy, &info)) {
            s.cx = info.cx;
            s.cy = info.cy;
            s.flags = info.flags;
            s.initial = info.initial;
            s.grow = info.grow;
            for (auto const& image : info.images) {
                // Both vectors grow together: entry n of each describes image n.
                s.imageIds.push_back(image.source.resourceId);
                s.masks.push_back(image.mask);
            }
        }
        s.width = l.width;
        s.maskColour = l.maskColour;
        out.push_back(s);
    }
    return out;
}

}  // namespace

namespace sim {

ResourceManager::ResourceManager() = default;
ResourceManager::~ResourceManager() = default;

// Nothing is reserved: the same local id gives the same command id each time, for example
// kCommandBase + 5 for 5, and every request is logged, repeats included.
UINT ResourceManager::GetCommandId(UINT localId) {
    commandIdsAsked.push_back(localId);
    return kCommandBase + localId;
}

// Entries are appended in call order, so setting a command's string twice leaves both.
void ResourceManager::SetCommandString(UINT hostCommandId, UINT stringId) {
    commandStrings.push_back({hostCommandId, stringId});
}

void ResourceManager::RegisterWindow(HWND window) {
    registeredWindows.push_back(window);
}

// Returns null, with nothing stored, when the window cannot be created. If GetCategory finds
// nothing at `current`, no category is activated here.
HWND makeRibbon(std::vector<RibbonCategorySpec> const& categories, int current) {
    auto bar = std::make_unique<CMFCRibbonBar>();
    if (!bar->CreateEx(0, L"AfxRibbonBar", L"", WS_CHILD | WS_VISIBLE, RECT{0, 0, 1920, 120},
                       CWnd::FromHandle(mainWindow()), 0))
        return nullptr;
    for (RibbonCategorySpec const& spec : categories) {
        // The two zeros mean that no image resources are loaded, which is why the strips are
        // filled by hand below. A null runtime class makes a plain CMFCRibbonCategory.
        CMFCRibbonCategory* category = bar->AddCategory(
            spec.name.c_str(), 0, 0, -1, spec.quorvex ? RUNTIME_CLASS(QuorvexCategory) : nullptr);
        for (std::wstring const& panel : spec.panels)
            category->AddPanel(panel.c_str());
        ImagesPeek::addPlaceholders(category->GetSmallImages(), spec.smallImages);
        ImagesPeek::addPlaceholders(category->GetLargeImages(), spec.largeImages);
    }
    if (CMFCRibbonCategory* active = bar->GetCategory(current))
        bar->SetActiveCategory(active);
    // Read before the move, which leaves `bar` null.
    HWND h = bar->GetSafeHwnd();
    bars().ribbons.push_back(std::move(bar));
    return h;
}

// With a null `state` this just tells whether the handle is a ribbon bar. Otherwise the state is
// reset before it is filled, so a reused struct carries nothing over; on false it is left
// untouched.
bool ribbon(HWND h, RibbonState* state) {
    auto* bar = DYNAMIC_DOWNCAST(CMFCRibbonBar, CWnd::FromHandlePermanent(h));
    if (!bar)
        return false;
    if (!state)
        return true;
    *state = RibbonState();
    for (int i = 0; i < bar->GetCategoryCount(); ++i) {
        CMFCRibbonCategory* c = bar->GetCategory(i);
        RibbonCategoryState cs;
        cs.name = c->GetName();
        cs.quorvex = c->IsKindOf(RUNTIME_CLASS(QuorvexCategory)) != FALSE;
        // The ->* operator binds tighter than !=, so this compares the member's value and needs no
        // parentheses.
        cs.visible = c->*CategoryPeek::visible != FALSE;
        cs.smallImages = imageIds(c->GetSmallImages());
        cs.largeImages = imageIds(c->GetLargeImages());
        for (int p = 0; p < c->GetPanelCount(); ++p) {
            CMFCRibbonPanel* panel = c->GetPanel(p);
            RibbonPanelState ps;
            ps.name = panel->GetName();
            for (CMFCRibbonBaseElement* element : panel->*PanelPeek::elements) {
                RibbonElementState es;
                es.className = element->GetRuntimeClass()->m_lpszClassName;
                es.id = element->*ElementPeek::id;
                es.text = static_cast<LPCTSTR>(element->*ElementPeek::text);
                es.toolTip = static_cast<LPCTSTR>(element->*ElementPeek::toolTip);
                // Elements of other classes have no such fields and keep the defaults of
                // RibbonElementState; the same goes for engName below.
                if (auto* button = DYNAMIC_DOWNCAST(CMFCRibbonButton, element)) {
                    es.smallImage = button->*RibbonButtonPeek::smallImage;
                    es.largeImage = button->*RibbonButtonPeek::largeImage;
                }
                if (auto* host = DYNAMIC_DOWNCAST(QrxRibbonButton, element))
                    es.engName = host->*ButtonPeek::engName;
                ps.elements.push_back(es);
            }
            cs.panels.push_back(ps);
        }
        state->categories.push_back(cs);
    }
    state->active = bar->GetCategoryIndex(bar->GetActiveCategory());
    state->activationsForced = qrxplat::ribbonActivations(bar);
    return true;
}

HWND makeOutlookBar(qrx::IDocument* ownerDocument, int imageLists, int tabs, bool withTabControl) {
    auto bar = std::make_unique<OutlookBar>();
    // Set before Create, so that it is in place for whatever runs while the window is being
    // created.
    bar->m_pOwnerDoc = ownerDocument;
    if (!bar->Create(L"Outlook", CWnd::FromHandle(mainWindow()), RECT{0, 120, 300, 1000}, FALSE, 0,
                     WS_CHILD | WS_VISIBLE | CBRS_LEFT))
        return nullptr;
    if (CQOutlookTabCtrl* tabCtrl = bar->GetTabCtrl()) {
        for (int i = 0; i < imageLists; ++i) {
            HIMAGELIST list = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 1, 1);
            tabCtrl->AddImageList(list, 16, RGB(255, 0, 255));
            // This loop owns the list it created and releases it at once. What can be read later
            // is the `copy` that the control's entry holds, which is what the imageLists template
            // looks up.
            ImageList_Destroy(list);
        }
        for (int i = 0; i < tabs; ++i) {
            auto wnd = std::make_unique<CWnd>();
            wnd->Create(nullptr, L"", WS_CHILD, RECT{0, 0, 10, 10}, tabCtrl, 0);
            std::wstring label = L"Tab " + std::to_wstring(i);
            // Tab i uses image list i while there is one: with 2 lists and 3 tabs the icons are 0,
            // 1 and -1, for none.
            tabCtrl->AddControl(wnd.get(), label.c_str(), i < imageLists ? i : -1);
            // The control was given a raw pointer. Moving the unique_ptr leaves the window object
            // at the same address, so that pointer stays good until the store is cleared.
            bars().tabWindows.push_back(std::move(wnd));
        }
        // Done last, because the lists and tabs above are added through this control. The bar
        // itself is still stored and returned.
        if (!withTabControl)
            tabCtrl->DestroyWindow();
    }
    HWND h = bar->GetSafeHwnd();
    bars().outlookBars.push_back(std::move(bar));
    return h;
}

// As in ribbon(), a null `state` only asks about the handle. A bar without a tab control is still
// a success and gives the default state.
bool outlookBar(HWND h, OutlookBarState* state) {
    auto* bar = dynamic_cast<OutlookBar*>(CWnd::FromHandlePermanent(h));
    if (!bar)
        return false;
    if (!state)
        return true;
    *state = OutlookBarState();
    CQOutlookTabCtrl* tabCtrl = bar->GetTabCtrl();
    if (!tabCtrl)
        return true;
    state->tabControl = tabCtrl->GetSafeHwnd();
    for (auto const& tab : tabCtrl->*TabsPeek::tabs)
        state->tabs.push_back({static_cast<LPCTSTR>(tab.label),
                               tab.wnd ? tab.wnd->GetSafeHwnd() : nullptr, tab.imageId,
                               tab.detachable, tab.controlBarStyle, tab.visible != FALSE});
    state->imageLists = imageLists(tabCtrl->*TabCtrlPeek::imageLists);
    state->toolbarImageLists = imageLists(tabCtrl->*TabCtrlPeek::toolbarImageLists);
    state->showTabCalls = qrxplat::showTabCalls(tabCtrl);
    return true;
}

// Sets static data of ResourceLoader, shared by the whole process, which stays until it is written
// again; resetBars does not touch it.
void setImagePixels(int width, int height) {
    qrxsgutils::ResourceLoader::m_Pixel.w = width;
    qrxsgutils::ResourceLoader::m_Pixel.h = height;
}

int liveImageLists() {
    return qrxplat::liveImageLists();
}

int liveBitmaps() {
    return qrxplat::liveBitmaps();
}

}  // namespace sim
