/*
 * Runs the bundled sample files through loading, feature import and the feature data model. A
 * parameterised test checks the document's info schema before the import and its feature schema
 * afterwards; two further tests read the rows the data model makes from that feature schema. The
 * order is fixed: load the document, attach an application to it, import, and only then fetch
 * schema 22 or populate a model. Each case uses its own plug-in, application and document, so no
 * state passes from one sample to the next.
 */
#include <gtest/gtest.h>

#include <qrx/FileUtils.h>
#include <qrxsg/SCFeatures.h>
#include <qrxsg/SCInfo.h>
#include <qrxsg/Value.h>
#include <sim/host.h>
#include <sim/import.h>
#include <sim/ui.h>
#include <sprk_exchange.h>

#include "FeatureDataModel.h"
#include "Featurebrowser.h"
#include "description_files.h"

namespace {

// One row of expectations per file. A drawing or a geometry-only file still has a component but no
// features, so components and features are stated separately.
struct Sample {
    const char* file;
    const char* test;  // the test's name
    int format;
    int infoCode;
    bool showsFeatures;  // canShowFeatures with the preference on
    bool drawing;        // the host takes the file as a 2D drawing
    std::vector<std::wstring> components;
    size_t features;
    // Instance counts after the import, by feature id: the pattern step has run.
    std::vector<std::pair<int, int>> counts;
};

class Samples : public ::testing::TestWithParam<Sample> {};

TEST_P(Samples, LoadsAndImports) {
    Sample const& s = GetParam();
    // The format is detected from the path alone, before anything is loaded.
    std::string path = testfiles::samplePath(s.file);
    EXPECT_EQ(static_cast<int>(HPS::Exchange::File::GetFormat(HPS::UTF8(path.c_str()))), s.format);

    Featurebrowser plugin;
    sim::Application application;
    plugin.document = sim::loadDocument(path);
    sim::attachApplication(*plugin.document, application);
    // Without this preference, canShowFeatures would not be tested for the file itself:
    // showsFeatures is the expected answer with reading of feature trees switched on.
    plugin.preferences->add(std::make_shared<qrxsg::Value<bool, 0>>(L"Read Feature Trees", true),
                            nullptr);
    // Schema 8 holds the file's info and is there right after loading; schema 22 is fetched only
    // after the import below.
    auto info = std::dynamic_pointer_cast<qrxsg::SCInfo>(plugin.document->getSchema(8));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->infoCode, s.infoCode);
    EXPECT_EQ(qrx::FileUtils::is2DFile(info->file()) != 0, s.drawing);
    EXPECT_EQ(plugin.canShowFeatures(), s.showsFeatures);
    // Refusing to show features, as for the drawings and the mesh, must not bring up a dialog
    // here.
    EXPECT_TRUE(sim::taskDialogs().empty());

    // Zero means success, also for files without features. The populate error is printed only when
    // the check fails.
    ASSERT_EQ(plugin.importFeatures(), 0) << sim::lastPopulateError();
    auto features = std::dynamic_pointer_cast<qrxsg::SCFeatures>(plugin.document->getSchema(22));
    ASSERT_NE(features, nullptr);
    std::vector<std::wstring> names;
    for (auto const& c : features->components)
        names.push_back(c.name);
    // Names are compared in order and with repeats, so the assembly's two "Bolt M6x20" entries
    // must both be there.
    EXPECT_EQ(names, s.components);
    EXPECT_EQ(features->featuresById.size(), s.features);
    // The import notifies the view once, whatever the number of components or features.
    ASSERT_EQ(application.view()->hints().size(), 1u);
    for (auto const& [id, count] : s.counts) {
        SCOPED_TRACE("feature " + std::to_string(id));
        auto it = features->featuresById.find(id);
        // Fatal, because the iterator is dereferenced next.
        ASSERT_NE(it, features->featuresById.end());
        EXPECT_EQ(it->second->instanceCount, count);
    }
}

// The last argument names each case by its test field. Names must be unique and made of letters,
// digits or underscores, which the file names with their dots are not. In the bracket, the counts
// of 8 and 6 for features 8 and 9 are those the pattern step leaves on the patterned holes.
INSTANTIATE_TEST_SUITE_P(
    Bundled, Samples,
    ::testing::Values(
        Sample{"bracket.json",
               "Bracket",
               1,
               0,
               true,
               false,
               {L"Bracket"},
               17,
               {{6, 1}, {7, 1}, {8, 8}, {9, 6}, {10, 1}}},
        Sample{"gearbox_assembly.json",
               "Assembly",
               3,
               1,
               true,
               false,
               {L"Cover", L"Bolt M6x20", L"Bolt M6x20"},
               10,
               {{102, 4}, {201, 1}, {301, 1}}},
        Sample{"bracket_drawing.dwg", "DrawingDWG", 25, 0, false, true, {L"Sheet 1"}, 0, {}},
        Sample{"gasket_drawing.dxf", "DrawingDXF", 26, 0, false, true, {L"Gasket outline"}, 0, {}},
        Sample{"cover_mesh.json", "Mesh", 12, 0, false, false, {L"Cover"}, 0, {}},
        Sample{"bracket_step.json", "Neutral", 13, 0, false, false, {L"Bracket"}, 0, {}}),
    [](auto const& p) { return std::string(p.param.test); });

// The rows a reader of the data model sees: the schema's components in order, each with the
// rows of its name.
std::vector<FeatureRow> dataModelRows(std::shared_ptr<qrx::IDocument> const& document) {
    // The document must already be imported: the model is filled from its feature schema, and the
    // loop below dereferences that schema.
    auto model = std::make_shared<FeatureDataModel>(document);
    model->populate();
    std::vector<FeatureRow> rows;
    auto features = std::dynamic_pointer_cast<qrxsg::SCFeatures>(document->getSchema(22));
    // One vector is passed for all components, so the result relies on getComponentRows adding to
    // it. A name that occurs twice is asked for twice.
    for (auto const& component : features->components)
        model->getComponentRows(component.name, rows);
    return rows;
}

TEST(SampleDataModel, TheBracketListsItsFeaturesByDefinition) {
    Featurebrowser plugin;
    sim::Application application;
    plugin.document = sim::loadDocument(testfiles::samplePath("bracket.json"));
    sim::attachApplication(*plugin.document, application);
    // The import needs no "Read Feature Trees" preference; it is not set here.
    ASSERT_EQ(plugin.importFeatures(), 0);

    std::vector<FeatureRow> rows = dataModelRows(plugin.document);
    std::vector<std::wstring> definitions;
    for (auto const& row : rows)
        definitions.push_back(row.at(L"FeatureType") + L": " + row.at(L"FeatureDefinition") +
                              L" x" + row.at(L"FeatureCount"));
    // Features with the same definition share a row and their instance counts add up: counterbored
    // holes 6 and 7 have one instance each and give x2, while feature 8 alone gives x8. In this
    // way 17 features become 11 rows. The rows are sorted by definition text, not by type or id.
    EXPECT_EQ(definitions,
              (std::vector<std::wstring>{
                  L"Chamfer: Chamfer Type=Distance-Distance; Distance=1.00 2.00 x1",
                  L"Chamfer: Chamfer Type=Symmetric; Distance=1.50; Angle=45\u00b0 x1",
                  L"Extrude: Depth=12.00 x1",
                  L"Extrude: Depth=12.00; Length=30.00 x1",
                  L"Extrude: Depth=60.00; Thickness=10.00 x1",
                  L"Fillet: Fillet Type=Constant; Radius=1.50; FilletLength=30.00 x1",
                  L"Fillet: Fillet Type=Constant; Radius=3.00; FilletLength=60.00 x2",
                  L"Hole: Hole Type=Counterbore; Diameter=8.50; Depth=12.00\n"
                  L"Diameter=14.00; Depth=8.50 x2",
                  L"Hole: Hole Type=Simple; Diameter=4.00; Depth=20.00 x6",
                  L"Hole: Hole Type=Tapped; Diameter=6.80; Depth=15.00; Angle=118\u00b0; "
                  L"Hole Definition=M8 x 1.25\nPitch=1.25; Length=12.00 x8",
                  L"Revolve: RevolveAngle=360.00 x1",
              }));
    // Index 7 is the counterbored row in the list above. It merges two features: ids and names are
    // joined with commas, while each position ends with a newline, the last one included.
    FeatureRow const& counterbored = rows.at(7);
    EXPECT_EQ(counterbored.at(L"FeatureID"), L"6,7");
    EXPECT_EQ(counterbored.at(L"FeatureName"), L"Counterbored hole,Counterbored hole");
    EXPECT_EQ(counterbored.at(L"FeaturePositions"),
              L"X=15.00,Y=15.00,Z=0.00\nX=105.00,Y=15.00,Z=0.00\n");
    EXPECT_EQ(counterbored.at(L"FeatureUnit"), L"mm");
    EXPECT_EQ(counterbored.at(L"ComponentName"), L"Bracket");
}

TEST(SampleDataModel, EverySampleBuildsADataModel) {
    struct Case {
        const char* file;
        size_t rows;
    };
    // The assembly's bolt part stands twice; a reader gets its rows for both entries.
    const Case cases[] = {{"bracket.json", 11},       {"gearbox_assembly.json", 9},
                          {"bracket_drawing.dwg", 0}, {"gasket_drawing.dxf", 0},
                          {"cover_mesh.json", 0},     {"bracket_step.json", 0}};
    // A failed import ends the whole test, so later files are then not tried.
    for (Case const& c : cases) {
        SCOPED_TRACE(c.file);
        Featurebrowser plugin;
        sim::Application application;
        plugin.document = sim::loadDocument(testfiles::samplePath(c.file));
        sim::attachApplication(*plugin.document, application);
        ASSERT_EQ(plugin.importFeatures(), 0);
        std::vector<FeatureRow> rows = dataModelRows(plugin.document);
        // Zero rows is the right answer for files without features: the model must still build
        // from an empty schema.
        EXPECT_EQ(rows.size(), c.rows);
        for (auto const& row : rows)
            EXPECT_EQ(row.size(), 8u);
    }
}

}  // namespace
