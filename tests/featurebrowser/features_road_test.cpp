// The road of one document through the feature browser as the host takes it: the library
// loaded with dlopen, and the plug-in reached through its entry pair and virtual operations.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <qrxsg/SCFeatures.h>
#include <qrxui/Hint.h>
#include <qrxui/IGUIPlugin.h>
#include <sim/bars.h>
#include <sim/highlight.h>
#include <sim/host.h>
#include <sim/import.h>
#include <sim/plugin_library.h>
#include <sim/report.h>
#include <sim/ui.h>
#include <sim/windows.h>

#include "description_files.h"

namespace {

HWND onlyWindowOf(const char* className) {
    std::vector<HWND> windows = sim::windowsOfClass(className);
    return windows.size() == 1 ? windows.front() : nullptr;
}

// The row showing a feature of that name; -1 when none does.
int rowNamed(HWND report, std::wstring const& name) {
    for (size_t r = 0; r < sim::reportRows(report).size(); ++r)
        if (sim::reportRowCells(report, static_cast<int>(r)).at(2) == name)
            return static_cast<int>(r);
    return -1;
}

class FeaturesRoad : public ::testing::Test {
  protected:
    std::shared_ptr<sim::Document> open(std::string const& sample) {
        auto doc = sim::loadDocument(testfiles::samplePath(sample));
        sim::attachApplication(*doc, application);
        doc->setCanvas(HPS::Canvas(1));
        sim::setCurrentDocument(doc);
        return doc;
    }
    void hint(qrx::IView& view, short code, std::shared_ptr<qrx::IDocument> const& doc) {
        qrxui::Hint h(code, doc);
        view.OnUpdate(&h);
    }
    std::vector<short> hintCodes(size_t from = 0) const {
        std::vector<short> codes;
        auto const& hints = application.view()->hints();
        for (size_t i = from; i < hints.size(); ++i)
            codes.push_back(hints[i].code);
        return codes;
    }
    qrxui::CommandState state(qrxui::IGUIPlugin& gui) {
        qrxui::CommandState s;
        gui.OnUpdateCommand(sim::mainWindow(), 111, &s);
        return s;
    }

    // Declared first, gone last: what the plug-in made for the documents is freed by its code.
    sim::PluginLibrary library{sim::programDirectory() + "/featurebrowser.so"};
    sim::Application application;
};

TEST_F(FeaturesRoad, OneDocumentFromOpeningToTheUsersCloseAndTheNext) {
    ASSERT_TRUE(library.loaded()) << library.error();
    std::shared_ptr<sim::Document> first = open("bracket.json");
    std::shared_ptr<sim::Document> second;
    qrx::IPlugin* plugin = nullptr;
    ASSERT_EQ(library.createPlugin(&plugin), 0);
    auto* gui = dynamic_cast<qrxui::IGUIPlugin*>(plugin);
    ASSERT_NE(gui, nullptr);
    qrx::IView& view = *gui;

    // Start-up: preferences, ribbon, outlook bar.
    auto store = std::make_shared<sim::PreferenceStore>();
    store->preset(L"Import", L"Read Feature Trees", 1);
    plugin->loadPreferences(store);
    auto resources = std::make_shared<sim::ResourceManager>();
    HWND ribbon = sim::makeRibbon(
        {{L"File", {}}, {L"Home", {}}, {L"View", {}}, {L"Measure", {}}, {L"Tools", {L"Tools"}}}, 1);
    gui->AddToRibbon(ribbon, resources);
    gui->AddToOutlookBar(sim::makeOutlookBar(first.get()), resources);
    HWND pane = onlyWindowOf("FeaturePane");
    ASSERT_NE(pane, nullptr);
    EXPECT_FALSE(sim::isVisible(pane));

    // The document opened: imported, the host told of the features.
    hint(view, 3, first);
    EXPECT_EQ(hintCodes(), std::vector<short>{57});
    EXPECT_EQ(application.state.pluginEntries.size(), 1u);
    EXPECT_TRUE(application.state.readFeatureTrees);
    EXPECT_TRUE(state(*gui).enabled);
    EXPECT_FALSE(state(*gui).checked);

    // The Features button: the pane floats with the table.
    gui->OnCommand(sim::mainWindow(), 111, nullptr);
    EXPECT_TRUE(state(*gui).checked);
    EXPECT_TRUE(sim::isVisible(pane));
    sim::DockablePaneState paneState;
    ASSERT_TRUE(sim::dockablePane(pane, &paneState));
    EXPECT_TRUE(paneState.floating);
    EXPECT_EQ(application.registry().commands(), std::vector<UINT>{111});
    HWND dialog = onlyWindowOf("FeatureReportDlg");
    ASSERT_NE(dialog, nullptr);
    HWND report = sim::childWindow(dialog, 154);
    EXPECT_EQ(sim::reportRows(report).size(), 11u);

    // A click on the tapped hole highlights it with its patterns.
    int const tapped = rowNamed(report, L"Tapped hole M8");
    ASSERT_GE(tapped, 0);
    sim::clickReportRows(report, {tapped});
    auto calls = sim::highlightCalls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, sim::HighlightCallKind::RemoveComponentSelection);
    EXPECT_EQ(calls[1].kind, sim::HighlightCallKind::Unhighlight);
    EXPECT_TRUE(calls[1].ids.empty());
    EXPECT_EQ(calls[2].kind, sim::HighlightCallKind::Highlight);
    EXPECT_EQ(calls[2].ids, (std::vector<int>{8, 15, 16}));
    EXPECT_EQ(calls[2].document, first.get());

    // The user picks the cross hole in the view: its row is selected too.
    auto features = std::dynamic_pointer_cast<qrxsg::SCFeatures>(first->getSchema(22));
    ASSERT_NE(features, nullptr);
    features->highlightedIds = {9};
    features->browserHighlight = false;
    sim::injectEvent(HPS::ComponentHighlightEvent(
        HPS::ComponentHighlightEvent::Action::AddHighlight,
        HPS::ComponentPath({sim::component(L"Face.10", HPS::Component::ExchangeTopoFace)})));
    EXPECT_EQ(sim::reportSelection(report),
              (std::vector<int>{tapped, rowNamed(report, L"Cross hole")}));

    // The user closes the pane; the host passes the pane's hint back to the plug-in.
    size_t const before = application.view()->hints().size();
    sim::pressCloseButton(pane);
    ASSERT_EQ(hintCodes(before), std::vector<short>{17816});
    hint(view, 17816, first);
    EXPECT_FALSE(sim::isVisible(pane));
    EXPECT_TRUE(sim::windowsOfClass("FeatureReportDlg").empty());
    EXPECT_FALSE(state(*gui).checked);
    EXPECT_EQ(hintCodes(before), std::vector<short>{17816});  // announced once

    // The next document: a new cycle, imported again.
    second = open("gearbox_assembly.json");
    hint(view, 3, second);
    EXPECT_EQ(application.state.pluginEntries.size(), 2u);
    ASSERT_EQ(application.view()->hints().back().code, 57);
    EXPECT_EQ(application.view()->hints().back().document, second);
    EXPECT_TRUE(state(*gui).enabled);
    EXPECT_FALSE(state(*gui).checked);
    gui->OnCommand(sim::mainWindow(), 111, nullptr);
    EXPECT_TRUE(state(*gui).checked);
    EXPECT_TRUE(sim::isVisible(pane));

    // Its table is the second document's, and a click highlights there.
    dialog = onlyWindowOf("FeatureReportDlg");
    ASSERT_NE(dialog, nullptr);
    report = sim::childWindow(dialog, 154);
    EXPECT_EQ(sim::reportRows(report).size(), 9u);
    int const boltHole = rowNamed(report, L"Bolt hole");
    ASSERT_GE(boltHole, 0);
    sim::clearHighlightCalls();
    sim::clickReportRows(report, {boltHole});
    calls = sim::highlightCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().kind, sim::HighlightCallKind::Highlight);
    EXPECT_EQ(calls.back().document, second.get());

    EXPECT_EQ(library.destroyPlugin(&plugin), 0);
    EXPECT_EQ(plugin, nullptr);
    sim::setCurrentDocument(nullptr);
}

}  // namespace
