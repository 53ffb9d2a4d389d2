/*
 * Builds simulated host ribbons from category specs, lets the plug-in add its buttons, and
 * compares a snapshot of the bar with the expected layout. Two places are served, both counted
 * from a base category b: an existing tools panel in category b + 3, and a tools panel found or
 * inserted in category b. The resource manager records the ids and strings requested, so tests can
 * also tell when no button was made. Scale, language and host elements must be set before
 * AddToRibbon runs, since it reads them then. Panel lookup, category activation and English
 * strings are also called directly.
 */
#include <gtest/gtest.h>

#include <afxcontrolbars.h>

#include <memory>
#include <string>
#include <vector>

#include <qrxui/QuorvexCategory.h>
#include <sim/bars.h>
#include <sim/sim.h>
#include <sim/ui.h>

#include "Featurebrowser.h"

namespace {

using sim::RibbonCategorySpec;

// The plug-in asks for its own id 111 and the resource manager answers with a host id. Buttons
// must carry this host id, while commandIdsAsked holds the plain 111.
const UINT kCommand = sim::ResourceManager::kCommandBase + 111;

// The plug-in given a ribbon of the host, as the host does at start-up.
class Ribbon : public ::testing::Test {
  protected:
    // With current left at -1 no category is active and the plug-in works from base 1, so
    // standard() gets its buttons in categories 1 and 4.
    HWND add(std::vector<RibbonCategorySpec> const& categories, int current = -1) {
        HWND bar = sim::makeRibbon(categories, current);
        plugin.AddToRibbon(bar, resources);
        return bar;
    }

    // Returns a copy, so take a new one after each change to the bar. EXPECT is used because
    // ASSERT cannot return from a function with a result; on failure the caller gets whatever
    // state was filled in.
    static sim::RibbonState state(HWND bar) {
        sim::RibbonState s;
        EXPECT_TRUE(sim::ribbon(bar, &s));
        return s;
    }

    // Home, then the host's usual categories; index 4 is b + 3 for base 1.
    static std::vector<RibbonCategorySpec> standard() {
        // The two numbers after the flag are the small and large images a category starts with:
        // View has 2 and 3, Analysis 5 and 1. They differ so that a mixed-up strip or category
        // shows in the image indexes. "TOOLS" stands before "Tools" to test both the case-blind
        // match and the choice of the first one.
        return {{L"Home", {L"Clipboard"}},
                {L"View", {L"A", L"B", L"C"}, true, 2, 3},
                {L"Measure", {L"Distance"}},
                {L"Markup", {L"Notes"}},
                {L"Analysis", {L"Check", L"TOOLS", L"Tools"}, true, 5, 1}};
    }

    Featurebrowser plugin;
    std::shared_ptr<sim::ResourceManager> resources = std::make_shared<sim::ResourceManager>();
};

TEST_F(Ribbon, ButtonsGoFirstInTheTargetCategoryAndLastInANewPanelOfTheCurrentOne) {
    HWND bar = add(standard());
    EXPECT_EQ(plugin.ribbonBar, bar);
    sim::RibbonState s = state(bar);

    // Category b + 3: the first of two "Tools" panels takes the button; none is inserted.
    sim::RibbonCategoryState const& analysis = s.categories[4];
    // The fatal check guards the indexing below; a count of 3 also shows that no panel was
    // inserted here.
    ASSERT_EQ(analysis.panels.size(), 3u);
    ASSERT_EQ(analysis.panels[1].elements.size(), 1u);
    EXPECT_TRUE(analysis.panels[2].elements.empty());
    sim::RibbonElementState const& first = analysis.panels[1].elements[0];
    EXPECT_EQ(first.className, "QrxRibbonButton");
    EXPECT_EQ(first.id, kCommand);
    EXPECT_EQ(first.text, L"Features");
    EXPECT_EQ(first.toolTip, L"View and highlight Geometry Features");
    EXPECT_EQ(first.engName, L"Features");
    EXPECT_EQ(first.smallImage, 5);  // the strips' counts before the images were appended
    EXPECT_EQ(first.largeImage, 1);
    // 501 and 505 are the small and large images at the default scale; at 150 percent the next
    // test expects 503 and 507.
    EXPECT_EQ(analysis.smallImages.back(), 501u);
    EXPECT_EQ(analysis.largeImages.back(), 505u);

    // Category b: "Tools" is inserted before its last panel, the button its only element.
    sim::RibbonCategoryState const& view = s.categories[1];
    // A, B, C becomes A, B, Tools, C, so the new panel is at index 2 and the old last one moves to
    // 3.
    ASSERT_EQ(view.panels.size(), 4u);
    EXPECT_EQ(view.panels[2].name, L"Tools");
    EXPECT_EQ(view.panels[3].name, L"C");
    ASSERT_EQ(view.panels[2].elements.size(), 1u);
    sim::RibbonElementState const& second = view.panels[2].elements[0];
    EXPECT_EQ(second.id, kCommand);
    EXPECT_EQ(second.text, L"Features");
    EXPECT_EQ(second.toolTip, L"View and highlight Geometry Features");
    // The two buttons share text and tool tip but not the English name: this one has "Feature",
    // the one in category b + 3 has "Features".
    EXPECT_EQ(second.engName, L"Feature");
    EXPECT_EQ(second.smallImage, 2);
    EXPECT_EQ(second.largeImage, 3);
    EXPECT_EQ(view.smallImages, (std::vector<unsigned>{0, 0, 501}));
    EXPECT_EQ(view.largeImages, (std::vector<unsigned>{0, 0, 0, 505}));

    // One request and one command string for each button, both for the same command.
    EXPECT_EQ(resources->commandIdsAsked, (std::vector<UINT>{111, 111}));
    ASSERT_EQ(resources->commandStrings.size(), 2u);
    for (auto const& c : resources->commandStrings) {
        EXPECT_EQ(c.hostCommandId, kCommand);
        EXPECT_EQ(c.stringId, 101u);
    }
    // The other categories are as they were.
    for (int i : {0, 2, 3}) {
        EXPECT_EQ(s.categories[i].panels.size(), 1u);
        EXPECT_TRUE(s.categories[i].panels[0].elements.empty());
        EXPECT_TRUE(s.categories[i].smallImages.empty());
    }
}

// The panel needs an element of the host beforehand: in an empty panel, adding first and adding
// last would look the same.
TEST_F(Ribbon, FirstButtonGoesBeforeThePanelsOwnElementsAndImagesFollowTheDisplayScale) {
    sim::setDisplayScale(150);
    HWND bar = sim::makeRibbon(standard());
    auto* ribbon = DYNAMIC_DOWNCAST(CMFCRibbonBar, CWnd::FromHandle(bar));
    ribbon->GetCategory(4)->GetPanel(1)->Add(new CMFCRibbonButton(7, L"Host's own"));
    ribbon->GetCategory(1)->GetPanel(0)->Add(new CMFCRibbonButton(8, L"Host's own"));
    plugin.AddToRibbon(bar, resources);

    sim::RibbonState s = state(bar);
    auto const& tools = s.categories[4].panels[1].elements;
    // One host button plus one from the plug-in; the host's id 7 must have moved from position 0
    // to 1.
    ASSERT_EQ(tools.size(), 2u);
    EXPECT_EQ(tools[0].id, kCommand);
    EXPECT_EQ(tools[1].id, 7u);
    EXPECT_EQ(s.categories[4].smallImages.back(), 503u);
    EXPECT_EQ(s.categories[4].largeImages.back(), 507u);
}

TEST_F(Ribbon, TheCurrentCategoryIsTheBase) {
    std::vector<RibbonCategorySpec> categories = standard();
    // Base 2 puts the target at index 5, one past the five standard categories, so a sixth is
    // needed for the first button to have a place.
    categories.push_back({L"Extra", {L"tools"}});
    HWND bar = add(categories, 2);
    sim::RibbonState s = state(bar);
    EXPECT_EQ(s.categories[5].panels[0].elements.size(), 1u);  // b + 3 = 5
    ASSERT_EQ(s.categories[2].panels.size(), 2u);              // b = 2: panel before "Distance"
    EXPECT_EQ(s.categories[2].panels[0].name, L"Tools");
    EXPECT_EQ(s.categories[2].panels[1].name, L"Distance");
    // Category 1 is the base only when none is current; here it must keep its three panels and get
    // no button.
    EXPECT_TRUE(s.categories[1].panels[2].elements.empty());
    EXPECT_EQ(s.categories[1].panels.size(), 3u);
}

TEST_F(Ribbon, WithoutAToolsPanelTheImagesAreStillAppended) {
    std::vector<RibbonCategorySpec> categories = standard();
    // The target category now has no panel of the sought name, and unlike category b it does not
    // get one inserted.
    categories[4].panels = {L"Check"};
    categories[1].quorvex = false;  // a plain category: no second button, nothing inserted
    HWND bar = add(categories);
    sim::RibbonState s = state(bar);
    EXPECT_TRUE(s.categories[4].panels[0].elements.empty());
    // Images are appended before the panel is known to exist: 5 + 1 small and 1 + 1 large,
    // although no button uses them. The plain category keeps its 2 and 3.
    EXPECT_EQ(s.categories[4].smallImages.size(), 6u);
    EXPECT_EQ(s.categories[4].largeImages.size(), 2u);
    EXPECT_EQ(s.categories[1].panels.size(), 3u);
    EXPECT_EQ(s.categories[1].smallImages.size(), 2u);
    EXPECT_EQ(s.categories[1].largeImages.size(), 3u);
    // A host command id is requested only when a button is really made.
    EXPECT_TRUE(resources->commandIdsAsked.empty());
}

TEST_F(Ribbon, CategoriesOutsideTheBarAreSkippedAndAnEmptyCategoryGetsToolsFirst) {
    // With three categories, b + 3 = 4 lies past the last index 2, so that half is skipped while
    // category 1 is still served.
    HWND bar = add({{L"Home", {}}, {L"View", {}}, {L"Measure", {L"Distance"}}});
    sim::RibbonState s = state(bar);
    ASSERT_EQ(s.categories.size(), 3u);
    ASSERT_EQ(s.categories[1].panels.size(), 1u);
    EXPECT_EQ(s.categories[1].panels[0].name, L"Tools");
    EXPECT_EQ(s.categories[1].panels[0].elements.size(), 1u);
    EXPECT_EQ(resources->commandIdsAsked.size(), 1u);
}

TEST_F(Ribbon, FindOrInsertPanelFindsOrInsertsBeforeTheLastPanelOrAtTheEnd) {
    struct Case {
        const char* what;
        std::vector<std::wstring> panels;
        bool atEnd;
        std::vector<std::wstring> after;
        int found;  // the index of the panel given back
    };
    // An existing match wins over atEnd: in the third case nothing is inserted although atEnd is
    // true, and index 1 comes back.
    const Case cases[] = {
        {"before the last", {L"A", L"B", L"C"}, false, {L"A", L"B", L"Tools", L"C"}, 2},
        {"at the end", {L"A", L"B", L"C"}, true, {L"A", L"B", L"C", L"Tools"}, 3},
        {"first of two found", {L"A", L"tools", L"TOOLS"}, true, {L"A", L"tools", L"TOOLS"}, 1},
        {"no panels", {}, true, {L"Tools"}, 0},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        // A new bar for each case, since an insertion changes the category for good.
        HWND bar = sim::makeRibbon({{L"Home", {}}, {L"View", c.panels}});
        auto* category = DYNAMIC_DOWNCAST(
            QuorvexCategory,
            DYNAMIC_DOWNCAST(CMFCRibbonBar, CWnd::FromHandle(bar))->GetCategory(1));
        ASSERT_NE(category, nullptr);
        CMFCRibbonPanel* panel = nullptr;
        plugin.findOrInsertPanel(category, panel, c.atEnd);
        sim::RibbonState const s = state(bar);
        std::vector<std::wstring> names;
        for (auto const& p : s.categories[1].panels)
            names.push_back(p.name);
        EXPECT_EQ(names, c.after);
        // Comparing pointers proves that the panel handed back is the one in the bar, not merely
        // one of the same name.
        EXPECT_EQ(panel, category->GetPanel(c.found));
    }
    // No category: the panel argument is left as it was.
    CMFCRibbonPanel* untouched = reinterpret_cast<CMFCRibbonPanel*>(0x10);
    // The marker 0x10 is only compared, never dereferenced by the test. Starting from null would
    // not tell "left alone" from "set to null".
    plugin.findOrInsertPanel(nullptr, untouched, true);
    EXPECT_EQ(untouched, reinterpret_cast<CMFCRibbonPanel*>(0x10));
}

TEST_F(Ribbon, AGermanInterfaceSeeksWerkzeugeIgnoringCase) {
    // 1031 is the German language id. It changes the panel name sought as well as the button's
    // text and tool tip.
    sim::setUiLanguage(1031);
    std::vector<RibbonCategorySpec> categories = standard();
    categories[4].panels = {L"Prüfen", L"WERKZEUGE"};
    // Two matching panels in category b: the first takes the button, none is inserted.
    categories[1].panels = {L"A", L"werkzeuge", L"WerkZeuge", L"C"};
    HWND bar = add(categories);
    sim::RibbonState s = state(bar);
    ASSERT_EQ(s.categories[4].panels[1].elements.size(), 1u);
    EXPECT_EQ(s.categories[4].panels[1].elements[0].text, L"Merkmale");
    EXPECT_EQ(s.categories[4].panels[1].elements[0].toolTip,
              L"Geometriemerkmale anzeigen und hervorheben");
    // The English name does not follow the interface language.
    EXPECT_EQ(s.categories[4].panels[1].elements[0].engName, L"Features");
    // Still four panels: inserting despite a match would make five.
    ASSERT_EQ(s.categories[1].panels.size(), 4u);
    ASSERT_EQ(s.categories[1].panels[1].elements.size(), 1u);
    EXPECT_EQ(s.categories[1].panels[1].elements[0].engName, L"Feature");
    EXPECT_TRUE(s.categories[1].panels[2].elements.empty());
}

TEST_F(Ribbon, AWindowThatIsNoRibbonBarIsLeftAloneAndNoCategoryIsShownLater) {
    // Two later categories named "Tools" would match if the plug-in reached this bar, so an
    // unchanged active category means it did not.
    HWND bar = sim::makeRibbon({{L"Home", {}}, {L"Tools", {}}, {L"Tools", {}}}, 0);
    plugin.AddToRibbon(sim::mainWindow(), resources);
    EXPECT_EQ(plugin.ribbonBar, nullptr);
    EXPECT_TRUE(resources->commandIdsAsked.empty());
    plugin.showToolsCategory();
    sim::RibbonState s = state(bar);
    // The single entry comes from making category 0 current when the bar was built; a call by the
    // plug-in would add a second one.
    EXPECT_EQ(s.activationsForced, (std::vector<bool>{false}));  // the host's own
    EXPECT_EQ(s.active, 0);
}

TEST_F(Ribbon, ShowToolsCategoryShowsAndActivatesTheLastMatchButNeverTheFirst) {
    HWND bar = add({{L"Tools", {}},
                    {L"View", {}},
                    {L"tools", {}},
                    {L"Markup", {}},
                    {L"Measure", {}},
                    {L"TOOLS", {}}});
    auto* ribbon = DYNAMIC_DOWNCAST(CMFCRibbonBar, CWnd::FromHandle(bar));
    // Hidden first, so that the visibility checked below can only come from showToolsCategory. Of
    // the matches 0, 2 and 5, the last is chosen.
    ribbon->ShowCategory(5, FALSE);
    plugin.showToolsCategory();
    sim::RibbonState s = state(bar);
    EXPECT_TRUE(s.categories[5].visible);
    EXPECT_EQ(s.active, 5);
    EXPECT_EQ(s.activationsForced, (std::vector<bool>{true}));
    EXPECT_EQ(plugin.findCategoryByName(*ribbon, 102), 5);

    // The only match is at index 0, which is not accepted, so nothing is activated.
    HWND onlyFirst = add({{L"Tools", {}}, {L"View", {}}});
    plugin.showToolsCategory();
    EXPECT_TRUE(state(onlyFirst).activationsForced.empty());
}

TEST(EnglishStrings, AreTheSameInEveryLanguage) {
    Featurebrowser plugin;
    // German, English, Spanish, French, Japanese, Korean, Brazilian Portuguese and simplified
    // Chinese.
    for (LANGID language : {1031, 1033, 1034, 1036, 1041, 1042, 1046, 2052}) {
        SCOPED_TRACE(language);
        sim::setUiLanguage(language);
        // One string is reused for the three lookups, so each must overwrite what it finds. The
        // unknown id 9999 has to clear it; otherwise "Features" would remain.
        std::wstring text = L"stale";
        plugin.GetEngString(101, text);
        EXPECT_EQ(text, L"Feature");
        plugin.GetEngString(112, text);
        EXPECT_EQ(text, L"Features");
        plugin.GetEngString(9999, text);
        EXPECT_EQ(text, L"");
    }
}

}  // namespace
