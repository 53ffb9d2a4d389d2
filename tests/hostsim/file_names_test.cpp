// File names as the demo host is given them: a name here is bytes, UTF-8 or not (a Latin-1
// name, say), and every command reads and writes the files of exactly those names.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <set>
#include <string>

#include "description_files.h"
#include "hostsim_run.h"
#include "run_directory.h"

namespace {

namespace fs = std::filesystem;
using hostsimtest::Output;
using hostsimtest::quoted;

// The label names the case in test names and messages, where the raw bytes of the name might not
// be printable or allowed.
struct NameCase {
    const char* label;
    const char* name;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NameCase.
void PrintTo(NameCase const& c, std::ostream* os) {
    *os << c.label;
}

class FileNames : public ::testing::TestWithParam<NameCase> {
  protected:
    void SetUp() override { dir = testsupport::newDirectory("names"); }
    void TearDown() override { fs::remove_all(dir); }

    // Names as the bytes the file system holds, so a name that was converted on its way counts as
    // a different one.
    std::set<std::string> files() const {
        std::set<std::string> names;
        for (fs::directory_entry const& entry : fs::directory_iterator(dir))
            names.insert(entry.path().filename().string());
        return names;
    }

    fs::path dir;
};

// Runs four commands in one folder on one name, then compares the folder's whole content at the
// end.
TEST_P(FileNames, AreReadAndWrittenAsGiven) {
    std::string const name = GetParam().name;
    std::string const model = (dir / (name + ".json")).string();
    fs::copy_file(testfiles::samplePath("bracket.json"), model);
    std::string const browser = quoted(hostsimtest::builtFile("featurebrowser.so"));

    Output const features =
        hostsimtest::runHostsim(dir, "features " + quoted(model) + " " + browser);
    EXPECT_EQ(features.status, 0) << features.out;
    EXPECT_NE(features.out.find("\ntable: 7 columns, 11 rows\n"), std::string::npos)
        << features.out;

    // The target asks for .jt95, but the file is expected as .jt: the export changes the ending
    // and must keep the bytes before it.
    std::string const target = (dir / (name + " copy.jt95")).string();
    Output const exported =
        hostsimtest::runHostsim(dir, "export " + quoted(model) + " " + quoted(target) + " " +
                                         quoted(hostsimtest::builtFile("jtwriter.so")));
    EXPECT_EQ(exported.status, 0) << exported.out;
    EXPECT_NE(hostsimtest::readFile(dir / (name + " copy.jt")).find("\nmodel: " + model + "\n"),
              std::string::npos);

    // No such package is created. The import still succeeds and reports the path byte for byte.
    std::string const package = (dir / (name + ".pkg")).string();
    Output const imported = hostsimtest::runHostsim(
        dir, "import " + quoted(package) + " " + quoted(hostsimtest::builtFile("pkgreader.so")));
    EXPECT_EQ(imported.status, 0) << imported.out;
    EXPECT_NE(imported.out.find("\n  document: CADImporterDoc for " + package + "\n"),
              std::string::npos)
        << imported.out;

    Output const report = hostsimtest::runHostsim(dir, "report " + quoted(model) + " " + browser);
    EXPECT_EQ(report.status, 0) << report.out;
    std::string const csv = name + "_FeatureAutomationReport.csv";
    EXPECT_EQ(report.out.rfind("report: " + csv + "\n", 0), 0u) << report.out;

    // An exact set, so a file written under an altered name fails the test even when the expected
    // one is there too.
    EXPECT_EQ(files(), (std::set<std::string>{name + ".json", name + " copy.jt", csv}));
}

// In Latin1, E8 and E9 are not followed by the continuation bytes UTF-8 would need. ED A0 80 is
// the three-byte form of the surrogate U+D800, which UTF-8 forbids, and E6 97 lacks its third
// byte.
const NameCase kNames[] = {
    {"Ascii", "bracket"},
    {"Utf8", "Mod\xC3\xA8le \xE6\xA9\x9F"},
    {"Latin1", "Mod\xE8le caf\xE9"},
    {"BytesNeverInUtf8", "\xFF\xFE\xC0\xAF"},
    {"EncodedSurrogate", "a\xED\xA0\x80z"},
    {"CutSequence", "x\xE6\x97"},
};

INSTANTIATE_TEST_SUITE_P(Names, FileNames, ::testing::ValuesIn(kNames),
                         [](auto const& p) { return std::string(p.param.label); });

}  // namespace
