#include <gtest/gtest.h>

#include <qrx/FileUtils.h>
#include <qrxsg/SCFeatures.h>
#include <qrxsg/SCInfo.h>
#include <qrxsg/Value.h>
#include <sim/host.h>
#include <sim/import.h>
#include <sim/ui.h>
#include <sprk_exchange.h>

#include "Featurebrowser.h"
#include "description_files.h"

namespace {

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
    std::string path = testfiles::samplePath(s.file);
    EXPECT_EQ(static_cast<int>(HPS::Exchange::File::GetFormat(HPS::UTF8(path.c_str()))), s.format);

    Featurebrowser plugin;
    sim::Application application;
    plugin.document = sim::loadDocument(path);
    sim::attachApplication(*plugin.document, application);
    plugin.preferences->add(std::make_shared<qrxsg::Value<bool, 0>>(L"Read Feature Trees", true),
                            nullptr);
    auto info = std::dynamic_pointer_cast<qrxsg::SCInfo>(plugin.document->getSchema(8));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->infoCode, s.infoCode);
    EXPECT_EQ(qrx::FileUtils::is2DFile(info->file()) != 0, s.drawing);
    EXPECT_EQ(plugin.canShowFeatures(), s.showsFeatures);
    EXPECT_TRUE(sim::taskDialogs().empty());

    ASSERT_EQ(plugin.importFeatures(), 0) << sim::lastPopulateError();
    auto features = std::dynamic_pointer_cast<qrxsg::SCFeatures>(plugin.document->getSchema(22));
    ASSERT_NE(features, nullptr);
    std::vector<std::wstring> names;
    for (auto const& c : features->components)
        names.push_back(c.name);
    EXPECT_EQ(names, s.components);
    EXPECT_EQ(features->featuresById.size(), s.features);
    ASSERT_EQ(application.view()->hints().size(), 1u);
    for (auto const& [id, count] : s.counts) {
        SCOPED_TRACE("feature " + std::to_string(id));
        auto it = features->featuresById.find(id);
        ASSERT_NE(it, features->featuresById.end());
        EXPECT_EQ(it->second->instanceCount, count);
    }
}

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

}  // namespace
