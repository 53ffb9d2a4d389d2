/*
 * Drives the feature browser plug-in against a simulated host that records message boxes, task
 * dialogs, debugger output and view hints. canShowFeatures() takes over the host's preference,
 * asks the kit for the file's format and answers yes, refuses, or offers the settings through
 * showNotImportedDialog(). importFeatures() then fills the document's feature schema, sends hint
 * 57 to the view and finally applies the patterns. The fixture's plug-in, application and document
 * are shared by these steps, so a test attaches the document first and afterwards compares the
 * records, flags and schema.
 */
#include <gtest/gtest.h>

#include <XTToolkitPro.h>
#include <qrx/SCApplication.h>
#include <qrxsg/SCFeatures.h>
#include <qrxsg/SCInfo.h>
#include <qrxsg/Value.h>
#include <qrxsgutils/ResourceLoader.h>
#include <sim/host.h>
#include <sim/import.h>
#include <sim/ui.h>

#include "Featurebrowser.h"
#include "description_files.h"
#include <schema_numbers.h>

namespace {

using qrxsgutils::ResourceLoader;

// The string is looked up in the UI language set at the moment of the call, so an expected text
// must be fetched while the dialog's language is still in force.
std::wstring text(unsigned id) {
    return ResourceLoader::getString(kFeaturebrowserModule, id);
}

std::shared_ptr<qrxsg::SCFeatures> featureSchema(qrx::IDocument const& document) {
    // The result is null both when nothing is stored under the number and when a schema of another
    // class is, so a non-null result also proves the class.
    return std::dynamic_pointer_cast<qrxsg::SCFeatures>(
        document.getSchema(qrxplat::schema::kFeatures));
}

// The record of the first component's feature of that key.
std::shared_ptr<qrxsg::FeatureRecord> feature(qrx::IDocument const& document,
                                              std::wstring const& key) {
    auto features = featureSchema(document);
    // An absent schema, a schema without components and an unknown key all give null, so callers
    // check the result before they use the record.
    if (!features || features->components.empty())
        return nullptr;
    auto const& table = features->components.front().features;
    auto it = table.find(key);
    return it == table.end() ? nullptr : it->second;
}

class FeatureImport : public ::testing::Test {
  protected:
    // Opens the description as the plug-in's document, with the host application attached.
    void open(std::string const& path) {
        // Opening again gives the plug-in a new document but keeps its flags, its preference list
        // and the application with its recorded hints. Tests that open more than once have to
        // allow for that.
        document = sim::loadDocument(path);
        sim::attachApplication(*document, application);
        plugin.document = document;
    }
    void openDescription(std::string const& description) {
        open(testfiles::writeFile("model.json", description));
    }
    // The preference as the host left it in the plug-in's shared list.
    void setPreference(bool on) {
        // Only the shared list changes here. The plug-in's readFeatureTrees keeps its old value
        // until canShowFeatures() takes the new one over.
        plugin.preferences->add(std::make_shared<qrxsg::Value<bool, 0>>(L"Read Feature Trees", on),
                                nullptr);
    }
    // Returns the codes in the order sent, so one comparison checks both how many hints went out
    // and which.
    std::vector<short> hintCodes() const {
        std::vector<short> codes;
        for (auto const& h : application.view()->hints())
            codes.push_back(h.code);
        return codes;
    }

    Featurebrowser plugin;
    sim::Application application;
    std::shared_ptr<sim::Document> document;
};

// ---- canShowFeatures

struct FormatCase {
    const char* name;
    int format;
    bool preference;
    bool answer;
    size_t messageBoxes;  // string 139
    // Counts the offer to open the settings, which belongs to formats that would be accepted if
    // the preference were on.
    size_t taskDialogs;
};

class FormatTable : public FeatureImport, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(FormatTable, AnswersAndExplainsAsTheFormatAndPreferenceSay) {
    FormatCase const& c = GetParam();
    openDescription(testfiles::oneHoleDescription(c.format));
    setPreference(c.preference);

    EXPECT_EQ(plugin.canShowFeatures(), c.answer);
    auto boxes = sim::afxMessageBoxes();
    ASSERT_EQ(boxes.size(), c.messageBoxes);
    for (auto const& box : boxes) {
        EXPECT_EQ(box.text, text(139));
        EXPECT_EQ(box.type, static_cast<UINT>(MB_OK));
        EXPECT_EQ(box.helpId, 0u);
    }
    // The same box is recorded at two levels, as an MFC call and as a Windows message box. Equal
    // counts show that no box was raised by another route.
    EXPECT_EQ(sim::messageBoxes().size(), c.messageBoxes);
    EXPECT_EQ(sim::taskDialogs().size(), c.taskDialogs);
    EXPECT_TRUE(sim::debugOutput().empty());
    // Asking has no side effect on the import: neither the flag nor the schema may appear before
    // importFeatures() runs.
    EXPECT_FALSE(plugin.featuresImported);
    EXPECT_EQ(featureSchema(*document), nullptr);  // the test never imports
}

// Formats 12, 25 and 26 are refused silently and 13 with string 139, whatever the preference says.
// The other formats here, including 0 and 7, follow the preference: format 1 answers yes when it
// is on, and no with one task dialog when it is off.
INSTANTIATE_TEST_SUITE_P(
    Formats, FormatTable,
    ::testing::Values(FormatCase{"DrawingDWG", 25, true, false, 0, 0},
                      FormatCase{"DrawingDWGPreferenceOff", 25, false, false, 0, 0},
                      FormatCase{"DrawingDXF", 26, true, false, 0, 0},
                      FormatCase{"DrawingDXFPreferenceOff", 26, false, false, 0, 0},
                      FormatCase{"Mesh", 12, true, false, 0, 0},
                      FormatCase{"MeshPreferenceOff", 12, false, false, 0, 0},
                      FormatCase{"Neutral", 13, true, false, 1, 0},
                      FormatCase{"NeutralPreferenceOff", 13, false, false, 1, 0},
                      FormatCase{"CatiaPreferenceOff", 1, false, false, 0, 1},
                      FormatCase{"CatiaPreferenceOn", 1, true, true, 0, 0},
                      FormatCase{"SolidWorksPreferenceOn", 4, true, true, 0, 0},
                      FormatCase{"UnnamedFormatPreferenceOff", 7, false, false, 0, 1},
                      FormatCase{"UnnamedFormatPreferenceOn", 7, true, true, 0, 0},
                      FormatCase{"UnsupportedPreferenceOn", 0, true, true, 0, 0}),
    [](auto const& p) { return std::string(p.param.name); });

TEST_F(FeatureImport, TheFormatMessageIsInTheUiLanguageOncePerTest) {
    sim::setUiLanguage(1031);
    openDescription(testfiles::oneHoleDescription(13));
    setPreference(true);
    EXPECT_FALSE(plugin.canShowFeatures());
    // The explanation is not remembered between calls, so asking twice shows two boxes.
    EXPECT_FALSE(plugin.canShowFeatures());
    auto boxes = sim::afxMessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, text(139));
    // text() reads the same resources as the plug-in, so the equality above would also hold if
    // both fell back to English. The difference from the English string rules that out.
    EXPECT_NE(boxes[0].text, ResourceLoader::getEngString(kFeaturebrowserModule, 139));
    // Shown as a Windows message box owned by the main window.
    auto shown = sim::messageBoxes();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].owner, sim::mainWindow());
    EXPECT_EQ(shown[0].text, text(139));
}

TEST_F(FeatureImport, WithoutFileInformationNothingIsAskedOrShown) {
    document = sim::makeDocument();
    sim::attachApplication(*document, application);
    plugin.document = document;
    // With the preference on, a plug-in that applied it before looking for the file information
    // would leave readFeatureTrees true and fail the check below.
    setPreference(true);
    EXPECT_FALSE(plugin.canShowFeatures());
    EXPECT_FALSE(plugin.readFeatureTrees);  // refused before the preference is applied
    EXPECT_TRUE(sim::messageBoxes().empty());
    EXPECT_TRUE(sim::taskDialogs().empty());
}

TEST_F(FeatureImport, WithoutDocumentTheAnswerIsNo) {
    EXPECT_FALSE(plugin.canShowFeatures());
    // The import reports the absent document through its status and must not touch the null
    // pointer.
    EXPECT_NE(plugin.importFeatures(), 0);
    EXPECT_FALSE(plugin.featuresImported);
}

TEST_F(FeatureImport, AFileTheKitCannotReadIsRefusedWithDebuggerOutputOnly) {
    struct Case {
        const char* what;
        std::string path;
    };
    // Each path leads to a refusal at a different point, from opening the file to reading the
    // number. The first writes a file just to get a usable folder, then adds a suffix that names
    // nothing; in the last, 1e400 is beyond the range of a double.
    const Case cases[] = {
        {"missing file", testfiles::writeFile("dir.json", "") + ".missing"},
        {"not JSON", testfiles::writeFile("garbage.json", "solid cube\nfacet normal 0 0 1\n")},
        {"no format", testfiles::writeFile("noformat.json", R"({"components": []})")},
        {"format not a number", testfiles::writeFile("text.json", R"({"format": "CATIA"})")},
        {"format beyond the reals", testfiles::writeFile("huge.json", R"({"format": 1e400})")},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        // Debugger output adds up over calls, so it is cleared for each case; otherwise the count
        // of exactly one would fail from the second case on.
        sim::reset();
        // A new plug-in starts with readFeatureTrees off, so the last check cannot pass on a value
        // left by the case before.
        Featurebrowser fresh;
        fresh.document = sim::loadDocument(c.path);
        fresh.preferences->add(std::make_shared<qrxsg::Value<bool, 0>>(L"Read Feature Trees", true),
                               nullptr);
        EXPECT_FALSE(fresh.canShowFeatures());
        auto output = sim::debugOutput();
        ASSERT_EQ(output.size(), 1u);
        EXPECT_NE(output[0].find(c.path), std::string::npos) << output[0];
        EXPECT_TRUE(sim::messageBoxes().empty());
        EXPECT_TRUE(sim::taskDialogs().empty());
        EXPECT_TRUE(fresh.readFeatureTrees);  // applied before the kit was asked
    }
}

TEST_F(FeatureImport, ThePreferenceIsAppliedBeforeTheFormatTest) {
    openDescription(testfiles::oneHoleDescription(1));
    // The returned list is the one the plug-in itself reads, so a value set through it is seen at
    // the next canShowFeatures(). With nothing stored, the preference starts off.
    auto list = plugin.loadPreferences(std::make_shared<sim::PreferenceStore>());
    EXPECT_FALSE(plugin.readFeatureTrees);
    // The host's settings dialog turns it on in the shared list.
    std::dynamic_pointer_cast<qrxsg::Value<bool, 0>>(list->getValue(0))->set(true);
    EXPECT_TRUE(plugin.canShowFeatures());
    EXPECT_TRUE(sim::taskDialogs().empty());

    // ... and off again; even a refused format takes the new value.
    std::dynamic_pointer_cast<qrxsg::Value<bool, 0>>(list->getValue(0))->set(false);
    // Format 12 is refused with either preference, so the answer alone would not show whether the
    // value was taken; the flag below does.
    openDescription(testfiles::oneHoleDescription(12));
    EXPECT_FALSE(plugin.canShowFeatures());
    EXPECT_FALSE(plugin.readFeatureTrees);
}

// ---- showNotImportedDialog

TEST_F(FeatureImport, TheTaskDialogOffersTheSettingsInTheUiLanguage) {
    for (LANGID language : {1033, 1036, 1041}) {
        SCOPED_TRACE(language);
        // Clears the dialogs of the round before, so that exactly one is expected in every
        // language.
        sim::reset();
        sim::setUiLanguage(language);
        plugin.showNotImportedDialog();
        auto dialogs = sim::taskDialogs();
        ASSERT_EQ(dialogs.size(), 1u);
        sim::TaskDialogRecord const& d = dialogs[0];
        EXPECT_EQ(d.parent, sim::mainWindow());
        ASSERT_EQ(d.buttons.size(), 1u);
        EXPECT_EQ(d.buttons[0].text, text(166));
        // The button's id differs from the id of its text, 166. The answer 167 is what leads to
        // the settings.
        EXPECT_EQ(d.buttons[0].id, 167);
        EXPECT_EQ(d.content, text(134));
        EXPECT_EQ(d.mainIcon, TD_WARNING_ICON);
        EXPECT_EQ(d.width, 190);
        EXPECT_EQ(d.widthInDialogUnits, 0);
        // Lets the user close the dialog with Esc or the title bar, although its only custom
        // button is the one for the settings.
        EXPECT_EQ(d.cancellation, TRUE);
    }
    // A literal is compared here because text() would agree with itself even on a wrong string. It
    // relies on 1041 being the last language of the loop, so a further language has to go before
    // it.
    EXPECT_EQ(text(166), L"設定");
}

TEST_F(FeatureImport, WithoutAThreadObjectTheDialogHasNoParent) {
    // Without a thread object there is no main window to find. The dialog must still appear, just
    // without an owner.
    sim::setUiThreadObject(false);
    plugin.showNotImportedDialog();
    auto dialogs = sim::taskDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].parent, nullptr);
}

TEST_F(FeatureImport, ChoosingSettingsRequestsThemAndOpensThem) {
    openDescription(testfiles::oneHoleDescription(1));
    setPreference(false);
    sim::setTaskDialogAnswer(167);
    // The answer stays no even when the user chooses the settings: the call does not wait for a
    // change and ask again.
    EXPECT_FALSE(plugin.canShowFeatures());
    EXPECT_EQ(application.state.settingsRequest, 1);
    // The request was made before the settings opened.
    EXPECT_EQ(application.settingsOpened(), std::vector<int>{1});
}

TEST_F(FeatureImport, CancellingOrAnotherAnswerDoesNothing) {
    openDescription(testfiles::oneHoleDescription(1));
    // 166 is the text id of the settings button and not its button id, so mixing the two up would
    // show here.
    for (int answer : {IDCANCEL, IDOK, 166}) {
        SCOPED_TRACE(answer);
        sim::setTaskDialogAnswer(answer);
        plugin.showNotImportedDialog();
        EXPECT_EQ(application.state.settingsRequest, 0);
        EXPECT_TRUE(application.settingsOpened().empty());
    }
    // The records are not reset between rounds, so the three answers leave three dialogs.
    EXPECT_EQ(sim::taskDialogs().size(), 3u);
}

TEST_F(FeatureImport, SettingsWithoutApplicationOrStateDoNotCrash) {
    sim::setTaskDialogAnswer(167);
    plugin.showNotImportedDialog();         // no document
    plugin.document = sim::makeDocument();  // no application schema
    plugin.showNotImportedDialog();

    auto app = std::make_shared<qrx::SCApplication>();
    qrx::AppState state;
    // The schema receives the address of a local, which is why the pointer is set to null again
    // before the test ends.
    app->appState = &state;  // a state record but no application
    plugin.document->setSchema(qrxplat::schema::kApplication, app);
    plugin.showNotImportedDialog();
    // The request is written even though there is no application to open the settings: the two
    // steps are guarded separately.
    EXPECT_EQ(state.settingsRequest, 1);

    app->appState = nullptr;
    app->application = &application;  // an application but no state record
    plugin.showNotImportedDialog();
    // Now the settings open without a request being stored. The recorded 0 is the application's
    // own state, which the schema no longer points to.
    EXPECT_EQ(application.settingsOpened(), std::vector<int>{0});
}

// ---- importFeatures

TEST_F(FeatureImport, ImportFillsTheSchemaAndTellsTheView) {
    open(testfiles::samplePath("bracket.json"));
    EXPECT_EQ(plugin.importFeatures(), 0);
    EXPECT_TRUE(plugin.featuresImported);
    auto features = featureSchema(*document);
    ASSERT_NE(features, nullptr);
    // Stops the test here if the count is wrong, because front() on an empty list is undefined.
    ASSERT_EQ(features->components.size(), 1u);
    EXPECT_EQ(features->components.front().name, L"Bracket");
    EXPECT_FALSE(features->featuresById.empty());

    auto const& hints = application.view()->hints();
    // The sample contains patterns, yet one hint arrives: applying them afterwards sends no
    // further hint.
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0].code, 57);
    EXPECT_EQ(hints[0].document, document);
}

TEST_F(FeatureImport, ImportingTwiceRefillsTheSameSchema) {
    open(testfiles::samplePath("gearbox_assembly.json"));
    ASSERT_EQ(plugin.importFeatures(), 0);
    auto first = featureSchema(*document);
    ASSERT_NE(first, nullptr);
    // These marks stand for a highlight left from the first import. Their ids may no longer fit
    // the refilled tables, so the second import has to clear them.
    first->highlightedIds.insert(101);
    first->browserHighlight = true;
    size_t features = first->featuresById.size();

    ASSERT_EQ(plugin.importFeatures(), 0);
    // The schema object itself is kept and refilled, so a pointer taken before the second import
    // stays valid.
    EXPECT_EQ(featureSchema(*document), first);
    EXPECT_EQ(first->components.size(), 3u);  // emptied first, not added to
    EXPECT_EQ(first->featuresById.size(), features);
    EXPECT_TRUE(first->highlightedIds.empty());
    EXPECT_FALSE(first->browserHighlight);
    EXPECT_EQ(hintCodes(), (std::vector<short>{57, 57}));
}

TEST_F(FeatureImport, ASchemaOfAnotherClassIsReplaced) {
    open(testfiles::samplePath("bracket.json"));
    // featureSchema() gives null for this class, so the non-null result below shows that the
    // import put a schema of the right class in its place.
    document->setSchema(qrxplat::schema::kFeatures, std::make_shared<qrxsg::SCInfo>());
    EXPECT_EQ(plugin.importFeatures(), 0);
    ASSERT_NE(featureSchema(*document), nullptr);
}

TEST_F(FeatureImport, WithoutApplicationOrViewTheImportSucceedsSilently) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    // Each case cuts one link on the way from the document to the view: the application schema,
    // the application inside it, and the view. The import itself must succeed each time.
    const Case cases[] = {
        {"no application schema",
         [this] { document->setSchema(qrxplat::schema::kApplication, nullptr); }},
        {"no application",
         [this] {
             auto app = std::make_shared<qrx::SCApplication>();
             app->appState = &application.state;
             document->setSchema(qrxplat::schema::kApplication, app);
         }},
        {"no view", [this] { application.setView(nullptr); }},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        open(testfiles::samplePath("bracket.json"));
        // The plug-in outlives the rounds, so the flag is lowered by hand; otherwise the first
        // success would satisfy the check in the later ones.
        plugin.featuresImported = false;
        // Has to follow open(), which attaches the application and would undo the cut.
        c.arrange();
        EXPECT_EQ(plugin.importFeatures(), 0);
        EXPECT_TRUE(plugin.featuresImported);
        EXPECT_TRUE(application.view()->hints().empty());
        ASSERT_NE(feature(*document, L"Hole.3"), nullptr);
        // With the view in place this hole ends at 8. The count of 1 shows that the pattern step
        // is skipped together with the hint.
        EXPECT_EQ(feature(*document, L"Hole.3")->instanceCount, 1);  // no pattern step
        // view() still returns the simulated view after setView(nullptr), so this puts it back for
        // the next round.
        application.setView(application.view());
    }
}

TEST_F(FeatureImport, WithoutPatternsHint57IsSentAndTheCountsStayAsRead) {
    // A file-information code of 1 would zero a pattern's master; here there is none.
    openDescription(R"({"format": 1, "infoCode": 1, "components": [{"name": "Plate",
        "features": [{"key": "Hole.1", "id": 1, "kind": "hole", "name": "Hole", "instanceCount": 3},
                     {"key": "Extrude.1", "id": 2, "kind": "extrude", "name": "Pad"}]}]})");
    ASSERT_EQ(plugin.importFeatures(), 0);
    EXPECT_EQ(hintCodes(), std::vector<short>{57});
    ASSERT_NE(feature(*document, L"Hole.1"), nullptr);
    EXPECT_EQ(feature(*document, L"Hole.1")->instanceCount, 3);
    EXPECT_EQ(feature(*document, L"Hole.1")->paths.size(), 0u);
    // The description gives no instanceCount for this feature, and it is read as 1.
    EXPECT_EQ(feature(*document, L"Extrude.1")->instanceCount, 1);
}

TEST_F(FeatureImport, AModelPathOutsideAsciiReachesTheKitAndThePopulatorAsUtf8) {
    // The name is spelled as UTF-8 bytes, so it does not depend on the encoding of the source. A
    // hex escape swallows every hex digit after it, so a letter from a to f must not directly
    // follow one.
    open(testfiles::writeFile("Mod\xC3\xA8le \xE7\xB5\x84\xE7\xAB\x8B \xC3\x9F.json",
                              testfiles::oneHoleDescription(1)));
    setPreference(true);
    EXPECT_TRUE(plugin.canShowFeatures());  // GetFormat read the file
    EXPECT_TRUE(sim::debugOutput().empty());
    ASSERT_EQ(plugin.importFeatures(), 0);
    ASSERT_NE(feature(*document, L"Hole.1"), nullptr);
    EXPECT_EQ(featureSchema(*document)->components.front().name, L"Plate");
}

TEST_F(FeatureImport, PatternsAreAppliedAfterHint57) {
    open(testfiles::samplePath("bracket.json"));
    std::vector<int> countsAtHint;
    // Reads the count while the hint is being delivered. It is still 1 then, although it ends at
    // 8, so a view that reacts to the hint sees the counts before the patterns are applied.
    application.view()->onHint = [&](qrx::IHint&) {
        countsAtHint.push_back(feature(*document, L"Hole.3")->instanceCount);
    };
    ASSERT_EQ(plugin.importFeatures(), 0);
    EXPECT_EQ(countsAtHint, std::vector<int>{1});
    // A row of 4, and a second row nested on it: 2 x 4.
    auto tapped = feature(*document, L"Hole.3");
    EXPECT_EQ(tapped->instanceCount, 8);
    EXPECT_EQ(tapped->paths.size(), 1u + 3u + 4u);  // its own, then each pattern's
    EXPECT_EQ(feature(*document, L"Hole.4")->instanceCount, 6);

    // A second import starts again from the description's counts.
    countsAtHint.clear();
    // The callback is still installed and records again. Another 1 shows that the refill discarded
    // the 8 before the patterns ran; working on from the old count would multiply it once more.
    ASSERT_EQ(plugin.importFeatures(), 0);
    EXPECT_EQ(countsAtHint, std::vector<int>{1});
    EXPECT_EQ(feature(*document, L"Hole.3")->instanceCount, 8);
}

TEST_F(FeatureImport, ThePatternStepGetsTheFileInformationCode) {
    // A pattern whose groups give no count: one instance with code 0, none otherwise.
    auto description = [](int infoCode) {
        return R"({"format": 1, "infoCode": )" + std::to_string(infoCode) +
               R"(, "components": [{"name": "Plate", "features": [
                   {"key": "Hole.1", "id": 1, "kind": "hole", "name": "Hole"},
                   {"key": "Pattern.1", "id": 2, "kind": "pattern", "name": "Row",
                    "attributes": [{"name": "PatternMaster", "values": [{"text": "Hole.1"}]}],
                    "attributeGroups": [[{"name": "Pattern_Type", "values": [{"text": "Linear"}]}]]}
                   ]}]})";
    };
    // With code 1 the master's count is overwritten, from 1 to 0, although the group names no
    // count.
    openDescription(description(1));
    ASSERT_EQ(plugin.importFeatures(), 0);
    EXPECT_EQ(feature(*document, L"Hole.1")->instanceCount, 0);

    openDescription(description(0));
    ASSERT_EQ(plugin.importFeatures(), 0);
    EXPECT_EQ(feature(*document, L"Hole.1")->instanceCount, 1);

    // Without file information the code is that of a fresh one, 0.
    openDescription(description(1));
    // The description is the one that gave 0 above. With the information removed the result is 1,
    // so the code comes from the document and not from the file. The import works without this
    // schema, while canShowFeatures() refuses.
    document->setSchema(qrxplat::schema::kInfo, nullptr);
    ASSERT_EQ(plugin.importFeatures(), 0);
    EXPECT_EQ(feature(*document, L"Hole.1")->instanceCount, 1);
}

TEST_F(FeatureImport, AFailingPopulateChangesNothing) {
    open(testfiles::samplePath("bracket.json"));
    // The forced status comes back to the caller unchanged, and the failure itself shows neither a
    // box nor a dialog.
    sim::setPopulateStatus(-7);
    EXPECT_EQ(plugin.importFeatures(), -7);
    EXPECT_FALSE(plugin.featuresImported);
    EXPECT_TRUE(application.view()->hints().empty());
    EXPECT_TRUE(sim::messageBoxes().empty());
    EXPECT_TRUE(sim::taskDialogs().empty());

    // After a success, a failure keeps the flag and sends no further hint.
    sim::setPopulateStatus(0);
    ASSERT_EQ(plugin.importFeatures(), 0);
    sim::setPopulateStatus(-7);
    EXPECT_EQ(plugin.importFeatures(), -7);
    // The flag says that some import has succeeded, not that the latest one did; callers have to
    // look at the status for that.
    EXPECT_TRUE(plugin.featuresImported);
    // The one hint belongs to the successful import in the middle.
    EXPECT_EQ(hintCodes(), std::vector<short>{57});
}

TEST_F(FeatureImport, AnUnreadableDescriptionFailsThePopulate) {
    openDescription(
        R"({"format": 1, "components": [{"name": "Plate", "features": [{"key": "A"}]}]})");
    setPreference(true);
    // A yes here is no promise that the import will succeed: the feature without an id is noticed
    // only when the populate reads it.
    EXPECT_TRUE(plugin.canShowFeatures());  // the kit reads only the format here
    A3DStatus status = plugin.importFeatures();
    EXPECT_NE(status, 0);
    EXPECT_FALSE(plugin.featuresImported);
    EXPECT_TRUE(application.view()->hints().empty());
    EXPECT_NE(sim::lastPopulateError().find("missing field \"id\""), std::string::npos)
        << sim::lastPopulateError();
}

TEST_F(FeatureImport, ADocumentWithoutModelFailsThePopulate) {
    document = sim::makeDocument();
    sim::attachApplication(*document, application);
    plugin.document = document;
    EXPECT_NE(plugin.importFeatures(), 0);
    EXPECT_FALSE(plugin.featuresImported);
    // The schema is stored before the populate runs, so a failed import can leave an empty one
    // behind. Its presence does not mean features were read; featuresImported and the status tell
    // that.
    EXPECT_NE(featureSchema(*document), nullptr);  // made, and left empty
}

}  // namespace
