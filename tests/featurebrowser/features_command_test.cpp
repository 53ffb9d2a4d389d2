/*
 * Checks the Features command of Featurebrowser from three sides: the enabled and checked fields
 * that OnUpdateCommand writes, what OnCommand and recordCommandUse leave in the event and command
 * records, and the conditions under which togglePane refuses to open. The plug-in, application and
 * document live in one fixture, and open() has to run before a test alters the application schema.
 * The state tests are table driven: an entry's setup alters the fixture, then the query runs on a
 * copy of the entry's start state and both fields are compared with the expected ones.
 */
#include <gtest/gtest.h>

#include <functional>

#include <qrx/SCApplication.h>
#include <qrxsg/SCComprae.h>
#include <qrxsg/SCFeatures.h>
#include <qrxsg/SCInfo.h>
#include <qrxsg/Value.h>
#include <sim/analytics.h>
#include <sim/bars.h>
#include <sim/features.h>
#include <sim/host.h>
#include <sim/import.h>
#include <sim/model.h>
#include <sim/ui.h>

#include "Featurebrowser.h"
#include "description_files.h"

namespace {

// The members are public because the setup lambdas in kStateCases are not members, yet reach
// plugin and document through a FeaturesCommand reference.
class FeaturesCommand : public ::testing::Test {
  public:
    // The sample opened as the plug-in's document, with the host application attached.
    void open(std::string const& sample = "bracket.json") {
        document = sim::loadDocument(testfiles::samplePath(sample));
        sim::attachApplication(*document, application);
        plugin.document = document;
    }
    // togglePane is tested through this stored value, while the table entries set
    // plugin.readFeatureTrees directly and call no toggle.
    void setPreference(bool on) {
        plugin.preferences->add(std::make_shared<qrxsg::Value<bool, 0>>(L"Read Feature Trees", on),
                                nullptr);
    }
    // A feature schema whose components have no features.
    void storeEmptyFeatures() {
        sim::FeatureSchema().component(L"Bracket", {}).component(L"Pin", {}).storeIn(*document);
    }
    // start is taken by value, so the plug-in writes into a copy; a field it leaves alone comes
    // back as the caller set it. 111 is the id of the Features command.
    qrxui::CommandState stateAfterUpdate(qrxui::CommandState start, UINT id = 111) {
        plugin.OnUpdateCommand(nullptr, id, &start);
        return start;
    }

    Featurebrowser plugin;
    sim::Application application;
    std::shared_ptr<sim::Document> document;
};

// ---- hasAnyFeatures

TEST_F(FeaturesCommand, HasAnyFeaturesLooksForOneComponentWithAFeature) {
    EXPECT_FALSE(plugin.hasAnyFeatures());  // no document
    open();
    EXPECT_FALSE(plugin.hasAnyFeatures());  // no feature schema yet
    storeEmptyFeatures();
    EXPECT_FALSE(plugin.hasAnyFeatures());
    sim::FeatureSchema().storeIn(*document);
    EXPECT_FALSE(plugin.hasAnyFeatures());  // no components at all
    // The feature sits in the second component, so a search that stopped after the empty first one
    // would fail here.
    sim::FeatureSchema()
        .component(L"Bracket", {})
        .component(L"Pin", {sim::hole(L"Hole.1")})
        .storeIn(*document);
    EXPECT_TRUE(plugin.hasAnyFeatures());
}

// ---- OnUpdateCommand

struct StateCase {
    // Becomes the last part of the test name, so it has to be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    std::function<void(FeaturesCommand&)> setup;
    UINT id;
    // Differs from expected in the fields that must change, so that a field left unwritten shows
    // as a failure.
    qrxui::CommandState start;
    qrxui::CommandState expected;
};

// The state as the host set it, to see which fields the plug-in wrote.
const qrxui::CommandState kOnChecked{true, true};
// With this start, an expected {true, false} is met only if both fields are written, and an
// expected value equal to the start shows that neither was changed.
const qrxui::CommandState kOffChecked{false, true};

// Disabling comes in two forms: no document or a schema in slot 29 clears both fields, whereas the
// other refusals clear enabled and leave checked at true.
const StateCase kStateCases[] = {
    {"NoDocument", [](FeaturesCommand&) {}, 111, kOnChecked, {false, false}},
    {"CompareResults",
     [](FeaturesCommand& t) {
         t.open();
         t.plugin.paneOpen = true;
         t.document->setSchema(29, std::make_shared<qrxsg::SCComprae>());
     },
     111,
     kOnChecked,
     {false, false}},
    {"CompareResultsAnyId",
     [](FeaturesCommand& t) {
         t.open();
         t.document->setSchema(29, std::make_shared<qrxsg::SCComprae>());
     },
     7,
     kOnChecked,
     {false, false}},
    {"EmptyModel",
     [](FeaturesCommand& t) {
         t.document = sim::makeDocument();
         t.plugin.document = t.document;
     },
     111,
     kOnChecked,
     {false, true}},
    {"Drawing2D",
     [](FeaturesCommand& t) {
         t.open();
         t.plugin.is2D = true;
     },
     111,
     kOnChecked,
     {false, true}},
    {"NoFeaturesFoundWithPreferenceOn",
     [](FeaturesCommand& t) {
         t.open();
         t.storeEmptyFeatures();
         t.plugin.readFeatureTrees = true;
     },
     111,
     kOnChecked,
     {false, true}},
    {"NoFeaturesFoundWithPreferenceOnAnyId",
     [](FeaturesCommand& t) {
         t.open();
         // No feature schema is stored here, which counts as having no features. With
         // readFeatureTrees on, the command is disabled even for id 7; OtherIdWritesNothing leaves
         // that flag alone and gets its state back unchanged.
         t.plugin.readFeatureTrees = true;
     },
     7,
     kOnChecked,
     {false, true}},
    {"NoFeaturesFoundWithPreferenceOff",  // its use shows the task dialog
     [](FeaturesCommand& t) {
         t.open();
         t.storeEmptyFeatures();
     },
     111,
     kOffChecked,
     {true, false}},
    {"OtherIdWritesNothing", [](FeaturesCommand& t) { t.open(); }, 7, kOffChecked, kOffChecked},
    {"AppModeOne",
     [](FeaturesCommand& t) {
         t.open();
         // Slot 19 holds the SCApplication that open() attached; without it the cast would yield
         // null and the assignment would crash.
         std::dynamic_pointer_cast<qrx::SCApplication>(t.document->getSchema(19))->appMode = 1;
     },
     111,
     kOnChecked,
     {false, true}},
    {"AppModeTwo",
     [](FeaturesCommand& t) {
         t.open();
         std::dynamic_pointer_cast<qrx::SCApplication>(t.document->getSchema(19))->appMode = 2;
     },
     111,
     kOffChecked,
     {true, false}},
    {"DrawingFileName",  // told by the file name, whatever is2D says
     [](FeaturesCommand& t) { t.open("bracket_drawing.dwg"); },
     111,
     kOnChecked,
     {false, true}},
    {"NoApplicationSchema",
     [](FeaturesCommand& t) {
         t.open();
         // Equal start and expected values mean nothing is changed: had the closed pane been
         // evaluated, the result would be {true, false} as in ClosedPane.
         t.document->setSchema(19, nullptr);
     },
     111, kOffChecked, kOffChecked},
    {"NoFileInformation",
     [](FeaturesCommand& t) {
         t.open();
         t.document->setSchema(8, nullptr);
     },
     111, kOffChecked, kOffChecked},
    {"ClosedPane", [](FeaturesCommand& t) { t.open(); }, 111, kOffChecked, {true, false}},
    {"OpenPane",
     [](FeaturesCommand& t) {
         t.open();
         t.plugin.paneOpen = true;
     },
     111,
     {false, false},
     {true, true}},
    {"FeaturesFoundWithPreferenceOn",
     [](FeaturesCommand& t) {
         t.open();
         sim::FeatureSchema().component(L"Bracket", {sim::hole(L"Hole.1")}).storeIn(*t.document);
         t.plugin.readFeatureTrees = true;
     },
     111,
     kOffChecked,
     {true, false}},
};

class CommandStateTable : public FeaturesCommand,
                          public ::testing::WithParamInterface<StateCase> {};

TEST_P(CommandStateTable, WritesOnlyTheFieldsTheDocumentCallsFor) {
    StateCase const& c = GetParam();
    c.setup(*this);
    qrxui::CommandState const state = stateAfterUpdate(c.start, c.id);
    EXPECT_EQ(state.enabled, c.expected.enabled);
    EXPECT_EQ(state.checked, c.expected.checked);
}

// The lambda replaces the numeric suffix by the entry's name, giving for instance
// Documents/CommandStateTable.WritesOnlyTheFieldsTheDocumentCallsFor/NoDocument.
INSTANTIATE_TEST_SUITE_P(Documents, CommandStateTable, ::testing::ValuesIn(kStateCases),
                         [](auto const& p) { return std::string(p.param.name); });

TEST_F(FeaturesCommand, TheStateQueryWithoutARecordDoesNothing) {
    open();
    plugin.OnUpdateCommand(nullptr, 111, nullptr);
}

// ---- OnCommand and recordCommandUse

TEST_F(FeaturesCommand, WithoutDocumentTheCommandDoesNothingAndRecordsNothing) {
    plugin.OnCommand(nullptr, 111, nullptr);
    EXPECT_FALSE(plugin.paneOpen);
    EXPECT_TRUE(sim::trackedEvents().empty());
    EXPECT_TRUE(application.registry().commands().empty());
}

TEST_F(FeaturesCommand, AnotherIdDoesNothing) {
    open();
    // With the preference on and a document open, the id is what is left to stop the command.
    setPreference(true);
    plugin.OnCommand(nullptr, 112, nullptr);
    EXPECT_FALSE(plugin.paneOpen);
    EXPECT_TRUE(sim::trackedEvents().empty());
    EXPECT_TRUE(application.registry().commands().empty());
    EXPECT_TRUE(application.registry().plugins().empty());
}

TEST_F(FeaturesCommand, EveryUseIsRecordedWhateverTheToggleDid) {
    open("bracket_step.json");  // refused with a message
    setPreference(true);
    plugin.OnCommand(nullptr, 111, nullptr);
    EXPECT_FALSE(plugin.paneOpen);
    EXPECT_EQ(sim::afxMessageBoxes().size(), 1u);
    // The use is tracked before the refusal.
    std::vector<sim::TrackedEvent> const events = sim::trackedEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].category, "Tools");
    EXPECT_EQ(events[0].event, "Features");
    EXPECT_EQ(application.registry().commands(), std::vector<UINT>{111});
    EXPECT_EQ(application.registry().plugins(), std::vector<std::wstring>{L"Featurebrowser"});
}

TEST_F(FeaturesCommand, WithoutApplicationTheUseIsNotRecorded) {
    open();
    plugin.recordCommandUse(111, nullptr);
    EXPECT_EQ(application.registry().commands(), std::vector<UINT>{111});

    // The pointer is cleared through the schema while slot 19 is still filled; the next step
    // empties the slot, after which the cast would give null. Both ways the counts stay at the one
    // use recorded above.
    std::dynamic_pointer_cast<qrx::SCApplication>(document->getSchema(19))->application = nullptr;
    plugin.recordCommandUse(111, nullptr);
    document->setSchema(19, nullptr);
    plugin.recordCommandUse(111, nullptr);
    EXPECT_EQ(application.registry().commands().size(), 1u);
    EXPECT_EQ(application.registry().plugins().size(), 1u);
}

// ---- togglePane's refusals

TEST_F(FeaturesCommand, AnEmptyModelIsRefusedBeforeTheEventIsTracked) {
    document = sim::makeDocument();
    sim::attachApplication(*document, application);
    plugin.document = document;
    plugin.togglePane();
    EXPECT_TRUE(sim::trackedEvents().empty());
    EXPECT_FALSE(plugin.paneOpen);
}

TEST_F(FeaturesCommand, FeaturesImportedButNoneFoundChangeNothing) {
    open();
    setPreference(true);
    storeEmptyFeatures();
    // Until an import has succeeded, finding none does not stop the toggle.
    plugin.togglePane();
    EXPECT_TRUE(plugin.paneOpen);
    plugin.togglePane();
    ASSERT_FALSE(plugin.paneOpen);

    // Set by hand in place of a successful import; from here on, a document without features makes
    // togglePane return with the pane as it was and no message.
    plugin.featuresImported = true;
    plugin.togglePane();
    EXPECT_FALSE(plugin.paneOpen);
    EXPECT_EQ(sim::trackedEvents().size(), 3u);
    EXPECT_TRUE(sim::messageBoxes().empty());
    EXPECT_TRUE(sim::taskDialogs().empty());
    EXPECT_FALSE(stateAfterUpdate(kOnChecked).enabled);
}

TEST_F(FeaturesCommand, EveryUseShowsTheToolsCategoryAndAnOpeningShowsItAgain) {
    HWND bar = sim::makeRibbon({{L"Home", {}}, {L"View", {}}, {L"Tools", {}}}, 1);
    plugin.AddToRibbon(bar, std::make_shared<sim::ResourceManager>());
    auto activations = [bar] {
        sim::RibbonState s;
        EXPECT_TRUE(sim::ribbon(bar, &s));
        return s.activationsForced.size();
    };
    size_t const before = activations();
    open();
    setPreference(false);
    plugin.togglePane();  // refused by the preference, after the category is shown
    EXPECT_EQ(activations(), before + 1);

    // A fresh Preferences object drops the stored false value before true is added under the same
    // name.
    plugin.preferences = std::make_shared<qrx::Preferences>();
    setPreference(true);
    plugin.togglePane();
    ASSERT_TRUE(plugin.paneOpen);
    // Three in total: one from the refused use, then two from the opening, before the checks and
    // again when the pane opens. Closing adds just one, hence 4 below.
    EXPECT_EQ(activations(), before + 3);
    plugin.togglePane();
    EXPECT_EQ(activations(), before + 4);
}

TEST_F(FeaturesCommand, WithThePreferenceOffTheUseShowsTheTaskDialog) {
    open();
    setPreference(false);
    plugin.togglePane();
    EXPECT_FALSE(plugin.paneOpen);
    EXPECT_EQ(sim::taskDialogs().size(), 1u);
}

}  // namespace
