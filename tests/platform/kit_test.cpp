// The kit's writers as the exporters rely on them: a record per request, a small file naming
// the format and the settings, and one scripted failure per request.
#include <gtest/gtest.h>

#include <sim/exchange.h>
#include <sprk_exchange.h>

#include "translator_support.h"

namespace {

class KitWriters : public translators::ExportFixture, public ::testing::Test {};

TEST_F(KitWriters, FileNamesFormatModelKitAndSettingsInOrder) {
    auto kit = HPS::Exchange::ExportJTOptionsKit::GetDefault();
    kit.SetVersion(HPS::Exchange::JT::Version::JT100).SetPMI(false);
    kit.SetVersion(HPS::Exchange::JT::Version::JT95);  // a second setting replaces the first
    HPS::Exchange::CADModel model(document->GetCADModel());
    HPS::Exchange::File::ExportJT(model, in("part.jt").c_str(), kit);

    EXPECT_EQ(translators::readFile(in("part.jt")),
              "JT 9.5\nfunction: ExportJT\nmodel: " + modelPath +
                  "\nkit: ExportJTOptionsKit (default)\nVersion: 1\nPMI: false\n");
    // A kit made without GetDefault is not the default one.
    HPS::Exchange::File::ExportJT(model, in("plain.jt").c_str(),
                                  HPS::Exchange::ExportJTOptionsKit());
    EXPECT_FALSE(sim::exportRequests().back().defaultKit);
}

TEST_F(KitWriters, ScriptedFailureHitsOnlyTheNextRequest) {
    HPS::Exchange::CADModel model(document->GetCADModel());
    sim::failNextExport("disk full");
    try {
        HPS::Exchange::File::ExportVRML(model, in("a.wrl").c_str());
        ADD_FAILURE() << "no exception";
    } catch (HPS::IOException const& e) {
        EXPECT_STREQ(e.what(), "disk full");
    }
    EXPECT_FALSE(translators::exists(in("a.wrl")));
    HPS::Exchange::File::ExportVRML(model, in("b.wrl").c_str());
    EXPECT_TRUE(translators::exists(in("b.wrl")));
    EXPECT_EQ(sim::exportRequests().size(), 2u);
}

TEST_F(KitWriters, EmptyModelOrUnwritablePathThrowsIOException) {
    auto kit = HPS::Exchange::ExportFBXOptionsKit::GetDefault();
    HPS::Exchange::CADModel model(document->GetCADModel());
    EXPECT_THROW(
        HPS::Exchange::File::ExportFBX(HPS::Exchange::CADModel(), in("a.fbx").c_str(), kit),
        HPS::IOException);
    EXPECT_THROW(HPS::Exchange::File::ExportFBX(model, in("none/a.fbx").c_str(), kit),
                 HPS::IOException);
    EXPECT_THROW(HPS::Exchange::File::ExportFBX(model, nullptr, kit), HPS::IOException);
    EXPECT_EQ(HPS::Exchange::CADModel().GetExchangeEntity(), nullptr);
    EXPECT_NE(model.GetExchangeEntity(), nullptr);
}

}  // namespace
