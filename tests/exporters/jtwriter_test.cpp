#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>

#include <Jtwriter.h>
#include <sim/exchange.h>
#include <sim/sim.h>

#include "translator_support.h"

namespace {

using translators::extensionName;
using translators::formatWritten;
using translators::wide;

// Several names lead to one version: of the names below, those ending in jt95 in either case give
// 9.5, the others 10.0, including a foreign extension and none at all.
struct VersionCase {
    const char* chosen;   // the name the user chose
    const char* version;  // the kit's JT version: 1 JT 9.5, 2 JT 10.0
    const char* format;
};

void PrintTo(VersionCase const& c, std::ostream* out) {
    *out << c.chosen;
}

class JtwriterVersions : public translators::ExportFixture,
                         public ::testing::TestWithParam<VersionCase> {
  protected:
    Jtwriter exporter;
};

TEST_P(JtwriterVersions, ExtensionPicksTheVersionAndTheFileIsNamedJt) {
    VersionCase const& c = GetParam();
    EXPECT_EQ(exporter.exportFile(wide(in(c.chosen)).c_str(), document, handle), 0);

    auto requests = sim::exportRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].function, "ExportJT");
    // The same target for every case: the chosen extension is replaced, .step too, and a name
    // without one gets .jt added.
    std::string const written = in("Baugruppe 組立.jt");
    EXPECT_EQ(requests[0].path, written);
    EXPECT_EQ(requests[0].model, modelPath);
    EXPECT_EQ(requests[0].kit, "ExportJTOptionsKit");
    EXPECT_TRUE(requests[0].defaultKit);
    using Options = std::vector<std::pair<std::string, std::string>>;
    // Compared as a list, so the order of the options counts and an additional one fails the test.
    EXPECT_EQ(requests[0].options,
              (Options{{"PMI", "true"}, {"Content", "2"}, {"Version", c.version}}));
    EXPECT_EQ(formatWritten(written), c.format);
    // When the user chose .jt, both names are the same file, which must exist; for the others
    // nothing may be left under the chosen name.
    if (in(c.chosen) != written) {
        EXPECT_FALSE(translators::exists(in(c.chosen)));
    }
}

// The extensions differ at least in case, so the generated test names are unique, as gtest
// demands; the name without an extension becomes no_extension.
INSTANTIATE_TEST_SUITE_P(Extensions, JtwriterVersions,
                         ::testing::Values(VersionCase{"Baugruppe 組立.jt95", "1", "JT 9.5"},
                                           VersionCase{"Baugruppe 組立.JT95", "1", "JT 9.5"},
                                           VersionCase{"Baugruppe 組立.jt", "2", "JT 10.0"},
                                           VersionCase{"Baugruppe 組立.JT100", "2", "JT 10.0"},
                                           VersionCase{"Baugruppe 組立.jt10", "2", "JT 10.0"},
                                           VersionCase{"Baugruppe 組立.step", "2", "JT 10.0"},
                                           VersionCase{"Baugruppe 組立", "2", "JT 10.0"}),
                         [](auto const& p) { return extensionName(p.param.chosen); });

class JtwriterExport : public translators::ExportFixture, public ::testing::Test {
  protected:
    Jtwriter exporter;
};

TEST_F(JtwriterExport, KitIOExceptionAnswersMinusOneWithoutABox) {
    // Arms one failure; the request is still recorded, which shows that the kit was reached and
    // that the -1 comes from its exception.
    sim::failNextExport("no licence");
    EXPECT_EQ(exporter.exportFile(wide(in("part.jt")).c_str(), document, handle), -1);
    EXPECT_EQ(sim::exportRequests().size(), 1u);
    EXPECT_TRUE(sim::messageBoxes().empty());
    EXPECT_FALSE(translators::exists(in("part.jt")));
    // The failure was for one request only.
    EXPECT_EQ(exporter.exportFile(wide(in("part.jt")).c_str(), document, handle), 0);
}

TEST_F(JtwriterExport, OtherExceptionsReachTheHost) {
    // A runtime_error is not the kit's IOException, so the exporter must let it through rather
    // than turn it into -1.
    sim::throwOnNextExport(std::make_exception_ptr(std::runtime_error("kit fault")));
    EXPECT_THROW(exporter.exportFile(wide(in("part.jt")).c_str(), document, handle),
                 std::runtime_error);
}

TEST_F(JtwriterExport, NoPathNoDocumentOrAnEmptyModelAnswersMinusOne) {
    EXPECT_EQ(exporter.exportFile(nullptr, document, handle), -1);
    EXPECT_EQ(exporter.exportFile(wide(in("part.jt")).c_str(), nullptr, handle), -1);
    // Checked before the empty model is tried: a missing path or document must be refused without
    // asking the kit, while for an empty model the test asks just for -1 and no file.
    EXPECT_TRUE(sim::exportRequests().empty());
    EXPECT_EQ(exporter.exportFile(wide(in("part.jt")).c_str(), sim::makeDocument(), handle), -1);
    EXPECT_FALSE(translators::exists(in("part.jt")));
}

// Loading must answer the same object each time, even with a null store, and saving must neither
// fill the list nor touch the store, hence zero uses.
TEST(JtwriterPreferences, OneEmptyListForEveryCallWhateverTheStore) {
    Jtwriter exporter;
    auto store = std::make_shared<translators::CountingStore>();
    auto first = exporter.loadPreferences(store);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->count(), 0u);
    EXPECT_EQ(exporter.loadPreferences(nullptr), first);
    exporter.savePreferences(store, first);
    EXPECT_EQ(exporter.loadPreferences(store), first);
    EXPECT_EQ(first->count(), 0u);
    EXPECT_EQ(store->uses, 0);
    // Shared by the host and the plug-in.
    EXPECT_EQ(first.use_count(), 2);
}

TEST(JtwriterPreferences, DestroyingTheExporterLeavesTheListToTheHost) {
    std::shared_ptr<qrx::Preferences> list;
    {
        auto exporter = std::make_unique<Jtwriter>();
        list = exporter->loadPreferences(nullptr);
        // The exporter's share goes with it at the end of this block, so the count falls from 2 to
        // 1 and the list stays valid for its remaining owner.
        ASSERT_EQ(list.use_count(), 2);
    }
    EXPECT_EQ(list.use_count(), 1);
}

}  // namespace
