#pragma once

// The host's bars as a test or the demo host builds them: a ribbon of categories and panels, an
// outlook bar whose tab control holds tabs and image lists, the resource manager a plug-in is
// given with them; and what a plug-in added to them, read back.

#include <memory>
#include <string>
#include <vector>

#include <commctrl.h>
#include <qrx/IDocument.h>
#include <qrxui/IGUIPlugin.h>
#include <sim/sim.h>
#include <windows.h>

namespace sim {

// The host's command ids and window registry, recording what the plug-in asked of them.
class SIM_API ResourceManager : public qrxui::IResourceManager {
  public:
    // The host's id of a plug-in's command (or window) resource id.
    static constexpr UINT kCommandBase = 40000;

    ResourceManager();
    ~ResourceManager() override;

    UINT GetCommandId(UINT localId) override;
    void SetCommandString(UINT hostCommandId, UINT stringId) override;
    void RegisterWindow(HWND window) override;

    struct CommandString {
        UINT hostCommandId;
        UINT stringId;
    };
    std::vector<UINT> commandIdsAsked;
    std::vector<CommandString> commandStrings;
    std::vector<HWND> registeredWindows;
};

// ---- the ribbon
struct RibbonCategorySpec {
    std::wstring name;
    std::vector<std::wstring> panels;
    bool quorvex = true;  // a QuorvexCategory, else a plain CMFCRibbonCategory
    int smallImages = 0;  // images its strips hold already
    int largeImages = 0;
};
// The host's ribbon bar, a window of the main frame; `current` is the index of its active
// category (-1: none). It lives until sim::reset.
SIM_API HWND makeRibbon(std::vector<RibbonCategorySpec> const& categories, int current = -1);

struct RibbonElementState {
    std::string className;  // the element's run-time class
    UINT id = 0;
    std::wstring text;
    std::wstring toolTip;
    std::wstring engName;  // a QrxRibbonButton's English name
    int smallImage = -1;
    int largeImage = -1;
};
struct RibbonPanelState {
    std::wstring name;
    std::vector<RibbonElementState> elements;
};
struct RibbonCategoryState {
    std::wstring name;
    bool quorvex = false;
    bool visible = false;
    std::vector<RibbonPanelState> panels;
    // The resource id of each image of the strips (0 for those the host put there).
    std::vector<unsigned> smallImages;
    std::vector<unsigned> largeImages;
};
struct RibbonState {
    std::vector<RibbonCategoryState> categories;
    int active = -1;  // index of the active category
    // The force-restore flag of each successful SetActiveCategory, in order.
    std::vector<bool> activationsForced;
};
// False when `bar` is no ribbon bar.
SIM_API bool ribbon(HWND bar, RibbonState* state);

// ---- the outlook bar
// The host's outlook bar (a qrxui::IWView<CMFCOutlookBar>), a visible window of the main frame
// showing `ownerDocument`, whose tab control holds `imageLists` image lists and `tabs` tabs
// already. Without a tab control its tab control window is destroyed. It lives until
// sim::reset.
SIM_API HWND makeOutlookBar(qrx::IDocument* ownerDocument, int imageLists = 0, int tabs = 0,
                            bool withTabControl = true);

struct ImageListState {
    int cx = 0;
    int cy = 0;
    UINT flags = 0;
    int initial = 0;
    int grow = 0;
    std::vector<unsigned> imageIds;  // the resource each image came from
    std::vector<COLORREF> masks;     // each image's transparent colour
    int width = 0;                   // as given to the tab control
    DWORD maskColour = 0;
};
struct OutlookTabState {
    std::wstring label;
    HWND window = nullptr;
    int imageIndex = -1;
    BOOL detachable = FALSE;
    DWORD style = 0;
    bool visible = false;
};
struct ShowTabCall {
    int tab;
    BOOL show;
    BOOL recalcLayout;
    BOOL activate;
};
struct OutlookBarState {
    HWND tabControl = nullptr;
    std::vector<OutlookTabState> tabs;
    std::vector<ImageListState> imageLists;         // AddImageList
    std::vector<ImageListState> toolbarImageLists;  // AddToolbarImageList
    std::vector<ShowTabCall> showTabCalls;
};
// False when `bar` is no outlook bar of the host.
SIM_API bool outlookBar(HWND bar, OutlookBarState* state);

// ---- images
// qrxsgutils::ResourceLoader::m_Pixel: the size of the host's small images.
SIM_API void setImagePixels(int width, int height);
// Image lists and bitmaps that were made and not yet destroyed.
SIM_API int liveImageLists();
SIM_API int liveBitmaps();

}  // namespace sim
