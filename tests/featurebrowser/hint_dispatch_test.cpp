/*
 * Sends hints straight to Featurebrowser::OnUpdate and checks what each code changes. The fixture
 * makes a sample document current, ties it to an application and switches the preference on;
 * send() then passes a code with that document. Results are read from the plug-in's own flags, the
 * entries and hints the application recorded, and schema 22 of the document. Code 3 takes the
 * document and imports it, so tests of later codes send it first. The last tests run code 51 with
 * and without feature automation, in a directory of their own.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <qrx/SCApplication.h>
#include <qrxsg/SCFeatures.h>
#include <qrxsg/Value.h>
#include <qrxui/Hint.h>
#include <sim/host.h>
#include <sim/import.h>
#include <sim/ui.h>

#include "Featurebrowser.h"
#include "description_files.h"
#include "run_directory.h"

namespace {

namespace fs = std::filesystem;

// A hint source whose document a test chooses.
class Source : public qrx::IHintSource {
  public:
    explicit Source(std::shared_ptr<qrx::IDocument> document) : document_(std::move(document)) {}
    std::shared_ptr<qrx::IDocument> getDocument() const override { return document_; }

  private:
    std::shared_ptr<qrx::IDocument> document_;
};

class HintDispatch : public ::testing::Test {
  protected:
    void SetUp() override {
        document = sim::loadDocument(testfiles::samplePath("bracket.json"));
        sim::attachApplication(*document, application);
        sim::setCurrentDocument(document);
        // On here, while tests clear readFeatureTrees before sending, so a hint that applies the
        // preference shows as a change to true.
        plugin.preferences->add(
            std::make_shared<qrxsg::Value<bool, 0>>(L"Read Feature Trees", true), nullptr);
    }
    void send(short code) {
        qrxui::Hint hint(code, document);
        plugin.OnUpdate(&hint);
    }
    // Counts the announcements of imported features the view received; each comparison adds 0 or
    // 1.
    size_t featureHints() const {
        size_t n = 0;
        for (auto const& h : application.view()->hints())
            n += h.code == 57;
        return n;
    }
    // Null while the document has no schema 22 or one of another type, which is how tests see that
    // no import has run.
    std::shared_ptr<qrxsg::SCFeatures> features() const {
        return std::dynamic_pointer_cast<qrxsg::SCFeatures>(document->getSchema(22));
    }

    Featurebrowser plugin;
    sim::Application application;
    std::shared_ptr<sim::Document> document;
};

TEST_F(HintDispatch, AHintWithoutDocumentIsIgnored) {
    plugin.OnUpdate(nullptr);
    Source nobody(nullptr);
    // The hint itself carries a usable document and code 3; only its source answers null, and that
    // alone stops the step before an entry is appended.
    qrxui::Hint hint(3, document, &nobody);
    plugin.OnUpdate(&hint);
    EXPECT_EQ(plugin.document, nullptr);
    EXPECT_TRUE(application.state.pluginEntries.empty());
    EXPECT_EQ(features(), nullptr);
}

TEST_F(HintDispatch, EachDocumentHintAppendsAnEntryAndImports) {
    send(3);
    EXPECT_EQ(plugin.document, document);
    EXPECT_TRUE(plugin.featuresImported);
    EXPECT_TRUE(plugin.readFeatureTrees);
    EXPECT_TRUE(application.state.readFeatureTrees);
    auto schema = features();
    ASSERT_NE(schema, nullptr);
    EXPECT_FALSE(schema->components.empty());

    // Set by hand, without opening a pane, so that the second hint has something to reset.
    plugin.paneOpen = true;
    plugin.dataModelBuilt = true;
    send(3);
    EXPECT_FALSE(plugin.paneOpen);
    EXPECT_FALSE(plugin.dataModelBuilt);
    EXPECT_EQ(features(), schema);  // refilled, not replaced
    EXPECT_EQ(featureHints(), 2u);
    ASSERT_EQ(application.state.pluginEntries.size(), 2u);
    for (auto const& entry : application.state.pluginEntries) {
        EXPECT_EQ(entry.guid, L"{5593F712-5883-4D06-9288-F94F64B2C7D8}");
        EXPECT_EQ(entry.value, 0);
    }
}

TEST_F(HintDispatch, TheDocumentIsTheSourcesAndTheFileInformationTheHints) {
    // The hint names a document without file information: the step ends after the entry.
    auto bare = sim::makeDocument();
    qrxui::Hint withoutInfo(3, bare);
    plugin.OnUpdate(&withoutInfo);
    // The bare document was never attached to this application, so the entry got here through the
    // host's current document.
    EXPECT_EQ(application.state.pluginEntries.size(), 1u);
    EXPECT_EQ(plugin.document, nullptr);
    EXPECT_FALSE(plugin.featuresImported);

    // The hint's own document is a drawing; the plug-in takes the host's current one.
    auto drawing = sim::loadDocument(testfiles::samplePath("bracket_drawing.dwg"));
    qrxui::Hint fromDrawing(3, drawing);
    plugin.OnUpdate(&fromDrawing);
    // The flag follows the drawing named by the hint, yet the import below still runs on the
    // current document.
    EXPECT_TRUE(plugin.is2D);
    EXPECT_EQ(plugin.document, document);
    EXPECT_TRUE(plugin.featuresImported);
}

TEST_F(HintDispatch, WithoutApplicationSchemaTheDocumentIsStillTaken) {
    document->setSchema(19, nullptr);
    plugin.readFeatureTrees = false;
    send(3);
    EXPECT_TRUE(application.state.pluginEntries.empty());
    EXPECT_FALSE(plugin.readFeatureTrees);  // the preference is not applied
    EXPECT_EQ(plugin.document, document);
    EXPECT_TRUE(plugin.featuresImported);  // imported, without hint 57
    EXPECT_EQ(featureHints(), 0u);
}

TEST_F(HintDispatch, TheImportRunsWhateverThePreferenceSays) {
    auto off = std::make_shared<qrxsg::Value<bool, 0>>(L"Read Feature Trees", false);
    // A fresh list, so that the fixture's true setting of the same name is not in it beside this
    // one.
    plugin.preferences = std::make_shared<qrx::Preferences>();
    plugin.preferences->add(off, nullptr);
    send(3);
    EXPECT_FALSE(plugin.readFeatureTrees);
    EXPECT_FALSE(application.state.readFeatureTrees);
    EXPECT_TRUE(plugin.featuresImported);
}

TEST_F(HintDispatch, DocumentCodesOtherThanThreeAreInert) {
    for (short code : {1, 8, 25}) {
        SCOPED_TRACE(code);
        // Code 3 would clear these first two flags and turn readFeatureTrees on, so any leak into
        // its branch shows. They are set anew for each code.
        plugin.paneOpen = true;
        plugin.dataModelBuilt = true;
        plugin.featuresImported = true;
        plugin.readFeatureTrees = false;
        send(code);
        EXPECT_TRUE(plugin.paneOpen);
        EXPECT_TRUE(plugin.dataModelBuilt);
        EXPECT_TRUE(plugin.featuresImported);
        EXPECT_FALSE(plugin.readFeatureTrees);
        EXPECT_FALSE(plugin.is2D);
        EXPECT_EQ(plugin.document, nullptr);
        EXPECT_TRUE(application.state.pluginEntries.empty());
        EXPECT_EQ(features(), nullptr);
        EXPECT_TRUE(application.view()->hints().empty());
    }
}

TEST_F(HintDispatch, CodeNineteenClosesTheToggle) {
    send(3);
    // Must follow send(3), which clears the flag itself and would hide the effect of code 19.
    plugin.paneOpen = true;
    send(19);
    EXPECT_FALSE(plugin.paneOpen);
}

TEST_F(HintDispatch, UnknownCodesAreIgnored) {
    send(3);
    plugin.paneOpen = true;
    // Includes the neighbours of 3, the plug-in's own outgoing 57, and 17815, one below the pane's
    // closing code 17816.
    for (short code : {0, 2, 4, 6, 57, 17815, -1})
        send(code);
    EXPECT_TRUE(plugin.paneOpen);
    EXPECT_EQ(application.state.pluginEntries.size(), 1u);
    EXPECT_EQ(featureHints(), 1u);
}

// ---- code 51

class DeveloperHint : public HintDispatch {
  protected:
    // Declared before dir, whose initializer reads its path.
    testsupport::CurrentDirectory current{"devhint"};
    fs::path const dir = current.path();
};

TEST_F(DeveloperHint, OutsideDeveloperModeNothingHappens) {
    send(3);
    send(51);
    EXPECT_FALSE(fs::exists(dir / "bracket_FeatureAutomationReport.csv"));
    // The one hint is from send(3); a run would have imported again and made it two.
    EXPECT_EQ(featureHints(), 1u);
}

TEST_F(DeveloperHint, InDeveloperModeTheRunReports) {
    send(3);
    sim::setFeatureAutomation(true);
    send(51);
    EXPECT_TRUE(fs::exists(dir / "bracket_FeatureAutomationReport.csv"));
    EXPECT_EQ(featureHints(), 2u);  // the run imported again
}

}  // namespace
