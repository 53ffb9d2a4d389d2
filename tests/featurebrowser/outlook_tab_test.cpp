/*
 * Hands a plug-in a simulated outlook bar and checks what it leaves there: a hidden tab, a pane
 * window, two image lists and its registrations with the resource manager. The fixture owns the
 * document, plug-in and resource manager; its helper builds the bar, makes the call and returns a
 * copy of the bar's state, which the tests compare with the live windows and the plug-in's
 * members. Language, pixel sizes and display scale have to be set before that helper runs, because
 * the results are read straight after it. Other tests pass handles that must be refused, and check
 * that the plug-in's other entry point adds nothing.
 */
#include <gtest/gtest.h>

#include <afxcontrolbars.h>

#include <memory>
#include <vector>

#include <sim/bars.h>
#include <sim/sim.h>
#include <sim/ui.h>
#include <sim/windows.h>

#include "Featurebrowser.h"

namespace {

// The plug-in given the host's outlook bar, as the host does at start-up.
class OutlookTab : public ::testing::Test {
  protected:
    // The arguments are what the bar holds before the plug-in sees it. A function that returns a
    // value cannot use ASSERT_TRUE, so a failed read still returns a default state; tests
    // therefore assert the sizes before they index.
    sim::OutlookBarState add(int imageLists = 0, int tabs = 0) {
        bar = sim::makeOutlookBar(document.get(), imageLists, tabs);
        plugin.AddToOutlookBar(bar, resources);
        sim::OutlookBarState s;
        EXPECT_TRUE(sim::outlookBar(bar, &s));
        return s;
    }

    // Members are destroyed in reverse order, so the document outlives the plug-in, whose pane
    // holds a plain pointer to it.
    std::shared_ptr<sim::Document> document = sim::makeDocument();
    Featurebrowser plugin;
    std::shared_ptr<sim::ResourceManager> resources = std::make_shared<sim::ResourceManager>();
    HWND bar = nullptr;
};

TEST_F(OutlookTab, ThePaneBecomesAHiddenDetachableTabAfterTheTabsThereAre) {
    sim::OutlookBarState s = add(2, 4);
    ASSERT_EQ(s.tabs.size(), 5u);
    sim::OutlookTabState const& tab = s.tabs[4];
    EXPECT_EQ(tab.label, L"Features");
    EXPECT_EQ(tab.window, plugin.pane.GetSafeHwnd());
    // The index is the number of image lists the bar had before, 2; with four tabs it cannot be
    // confused with the new tab's position, 4.
    EXPECT_EQ(tab.imageIndex, 2);
    EXPECT_EQ(tab.detachable, TRUE);
    EXPECT_EQ(tab.style, 3u);
    EXPECT_FALSE(tab.visible);
    // A single call, aimed at the new tab, means the host's four tabs were never hidden and shown
    // again.
    ASSERT_EQ(s.showTabCalls.size(), 1u);
    EXPECT_EQ(s.showTabCalls[0].tab, 4);
    EXPECT_EQ(s.showTabCalls[0].show, FALSE);
    EXPECT_EQ(s.showTabCalls[0].recalcLayout, TRUE);
    EXPECT_EQ(s.showTabCalls[0].activate, FALSE);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(s.tabs[i].visible);
    EXPECT_EQ(s.imageLists.size(), 3u);
    EXPECT_EQ(s.toolbarImageLists.size(), 1u);
    // FromHandle gives the object MFC already has for that window, so the plug-in must point at
    // the bar's own tab control.
    EXPECT_EQ(static_cast<void*>(plugin.outlookTabCtrl), CWnd::FromHandle(s.tabControl));
}

TEST_F(OutlookTab, ThePaneWindowIsAHiddenChildOfTheBarWithTheHostsIdAndTheBarsDocument) {
    add();
    HWND pane = plugin.pane.GetSafeHwnd();
    ASSERT_TRUE(sim::isWindow(pane));
    EXPECT_EQ(sim::parentWindow(pane), bar);
    // The plug-in asks for its local number 157 and the window must carry the id the resource
    // manager derives from it; the number asked for is checked below.
    EXPECT_EQ(sim::controlId(pane), static_cast<int>(sim::ResourceManager::kCommandBase + 157));
    EXPECT_EQ(sim::windowText(pane), L"Features");
    EXPECT_FALSE(sim::isVisible(pane));
    RECT r = sim::windowRect(pane);
    RECT b = sim::windowRect(bar);
    // Differences of the two rectangles give the place within the bar, wherever the bar itself
    // stands.
    EXPECT_EQ(r.left - b.left, 0);
    EXPECT_EQ(r.top - b.top, 0);
    EXPECT_EQ(r.right - r.left, 200);
    EXPECT_EQ(r.bottom - r.top, 300);

    sim::DockablePaneState p;
    ASSERT_TRUE(sim::dockablePane(pane, &p));
    EXPECT_EQ(p.caption, L"Features");
    EXPECT_EQ(p.hasGripper, TRUE);
    EXPECT_EQ(p.style, 0x40001400u);
    EXPECT_EQ(p.tabbedStyle, 0x20u);
    EXPECT_EQ(p.controlBarStyle, 0xFu);
    EXPECT_EQ(p.enabledAlignment, 0u);
    EXPECT_EQ(plugin.pane.m_pOwnerDoc, document.get());
    EXPECT_EQ(resources->registeredWindows, (std::vector<HWND>{pane}));
    EXPECT_EQ(resources->commandIdsAsked, (std::vector<UINT>{157}));
    // The report window is made when the command first shows the pane.
    EXPECT_TRUE(sim::childWindows(pane).empty());
}

TEST_F(OutlookTab, TabTitleAndCaptionAreInTheUsersLanguage) {
    // The plug-in is already constructed here, so its texts must be looked up during the call that
    // adds the tab, not in its constructor.
    sim::setUiLanguage(1036);
    sim::OutlookBarState s = add();
    EXPECT_EQ(s.tabs.back().label, L"Caractéristiques");
    EXPECT_EQ(sim::windowText(plugin.pane.GetSafeHwnd()), L"Caractéristiques");
}

// The large side is one and a half times the width, rounded down: 21 gives 31.
struct PixelCase {
    int w;
    int h;
    int large;  // the large list's side
    int scale;  // the display scale that goes with the pixels, which picks the images
    unsigned smallImage;
    unsigned largeImage;
};

class OutlookTabImages : public OutlookTab, public ::testing::WithParamInterface<PixelCase> {};

TEST_P(OutlookTabImages, ListsAreSizedFromTheHostsPixelsAndTheTabControlKeepsCopies) {
    PixelCase c = GetParam();
    sim::setImagePixels(c.w, c.h);
    sim::setDisplayScale(c.scale);
    sim::OutlookBarState s = add();
    // The bar starts without lists, so each collection holds just the one from the plug-in, and
    // index 0 is valid below.
    ASSERT_EQ(s.imageLists.size(), 1u);
    ASSERT_EQ(s.toolbarImageLists.size(), 1u);
    sim::ImageListState const& large = s.imageLists[0];
    EXPECT_EQ(large.cx, c.large);
    EXPECT_EQ(large.cy, c.large);
    EXPECT_EQ(large.width, c.large);
    sim::ImageListState const& small = s.toolbarImageLists[0];
    EXPECT_EQ(small.cx, c.w);
    EXPECT_EQ(small.cy, c.h);
    EXPECT_EQ(small.width, c.w);
    EXPECT_EQ(large.imageIds, (std::vector<unsigned>{c.largeImage}));
    EXPECT_EQ(small.imageIds, (std::vector<unsigned>{c.smallImage}));
    for (sim::ImageListState const* l : {&large, &small}) {
        EXPECT_EQ(l->flags, 0x21u);
        EXPECT_EQ(l->initial, 1);
        EXPECT_EQ(l->grow, 1);
        EXPECT_EQ(l->maskColour, 0xFF00FFu);
        EXPECT_EQ(l->masks, (std::vector<COLORREF>{0xFF00FF}));
    }
    // The plug-in's own lists and images are gone; only the tab control's copies remain.
    EXPECT_EQ(sim::liveImageLists(), 2);
    EXPECT_EQ(sim::liveBitmaps(), 0);
}

INSTANTIATE_TEST_SUITE_P(Pixels, OutlookTabImages,
                         ::testing::Values(PixelCase{16, 16, 24, 100, 501, 505},
                                           PixelCase{21, 21, 31, 150, 503, 507},
                                           PixelCase{32, 32, 48, 200, 504, 508},
                                           // the large side comes from the width alone
                                           PixelCase{20, 16, 30, 125, 502, 506}),
                         [](auto const& param) {
                             // Test names must be unique and may hold only letters and digits
                             // here, so a new case that repeats a width and height with another
                             // scale needs the scale in its name.
                             return "w" + std::to_string(param.param.w) + "h" +
                                    std::to_string(param.param.h);
                         });

TEST_F(OutlookTab, ImageListsThatCannotBeMadeStillGiveTheTabAndThePane) {
    // A list of zero size cannot be created, which drives the failure path; the tab, its hiding
    // and the pane's registration must not depend on the lists.
    sim::setImagePixels(0, 0);
    sim::OutlookBarState s = add(1, 1);
    EXPECT_EQ(s.imageLists.size(), 1u);  // the host's own
    EXPECT_TRUE(s.toolbarImageLists.empty());
    ASSERT_EQ(s.tabs.size(), 2u);
    EXPECT_EQ(s.tabs[1].window, plugin.pane.GetSafeHwnd());
    // Still the count of lists before the call, 1, even though none was added.
    EXPECT_EQ(s.tabs[1].imageIndex, 1);
    EXPECT_FALSE(s.tabs[1].visible);
    EXPECT_EQ(resources->registeredWindows, (std::vector<HWND>{plugin.pane.GetSafeHwnd()}));
    EXPECT_EQ(sim::liveBitmaps(), 0);
}

TEST_F(OutlookTab, AHandleOfAnotherKindOrABarWithoutTabControlCreatesNothing) {
    HWND ribbon = sim::makeRibbon({{L"Home", {}}});
    // The last handle is an outlook bar built without its tab control. One plug-in takes all four
    // in turn, so each refusal must leave it as it was.
    for (HWND other : {sim::mainWindow(), ribbon, static_cast<HWND>(nullptr),
                       sim::makeOutlookBar(document.get(), 0, 0, false)}) {
        plugin.AddToOutlookBar(other, resources);
        EXPECT_EQ(plugin.outlookTabCtrl, nullptr);
        EXPECT_EQ(plugin.pane.GetSafeHwnd(), nullptr);
    }
    // Checked after the loop, these cover all four calls together: refusal has to come before an
    // id is asked for or a list is made.
    EXPECT_TRUE(resources->commandIdsAsked.empty());
    EXPECT_TRUE(resources->registeredWindows.empty());
    EXPECT_EQ(sim::liveImageLists(), 0);
}

TEST_F(OutlookTab, AddToWindowAddsNothing) {
    size_t windows = sim::childWindows(sim::mainWindow()).size();
    plugin.AddToWindow(sim::mainWindow(), resources);
    EXPECT_EQ(sim::childWindows(sim::mainWindow()).size(), windows);
    EXPECT_TRUE(resources->commandIdsAsked.empty());
    // The fixture's own pointer is the only one left, so the plug-in kept no share of the resource
    // manager.
    EXPECT_EQ(resources.use_count(), 1);
}

}  // namespace
