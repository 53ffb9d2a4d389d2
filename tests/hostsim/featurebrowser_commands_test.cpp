// The demo host's feature browser commands, run as a user runs them: the program started in a
// folder of its own, its output and status read back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "description_files.h"
#include "hostsim_run.h"
#include "run_directory.h"

namespace {

namespace fs = std::filesystem;
using hostsimtest::Output;
using hostsimtest::quoted;

// Each test gets a new folder, which the program runs in and the teardown removes. Whatever the
// host writes by a relative name lands there, so an empty folder afterwards shows that a run wrote
// no file in it.
class HostsimCommands : public ::testing::Test {
  protected:
    void SetUp() override { dir = testsupport::newDirectory("hostsim"); }
    void TearDown() override {
        // One test takes write permission away from the folder. Entries cannot be removed from a
        // folder that refuses writing, so the owner's rights are added back before the folder is
        // deleted.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }

    // hostsim <command> <model> <featurebrowser.so> <options>, in the test's folder.
    Output hostsim(std::string const& command, std::string const& model,
                   std::string const& options = "", size_t limit = std::string::npos) const {
        // The model and the plug-in path are quoted here, but the options go into the shell line
        // as they stand, so a test must quote whatever in them needs it. With a limit, reading
        // ends only once the output is longer than the limit, so a cut output can be told by its
        // size.
        return hostsimtest::runHostsim(dir,
                                       command + " " + quoted(model) + " " +
                                           quoted(hostsimtest::builtFile("featurebrowser.so")) +
                                           " " + options,
                                       limit);
    }
    static size_t count(std::string const& text, std::string const& part) {
        size_t n = 0;
        // The search goes on one character after the start of the last match, not after its end,
        // so overlapping matches count: "aa" is found twice in "aaa".
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }

    fs::path dir;
};

// The header line as it stands in the report, with a carriage return before the line feed. The
// tests also use it to count how often a report was begun, and as the content of an earlier
// report.
const char* const kHeader =
    "Computetime,ComponentName,FeatureType,FeatureCount,FeatureUnit,FeatureDefinition,"
    "FeaturePositions\r\n";

TEST_F(HostsimCommands, ReportPrintsTheCsvNamedAfterTheModel) {
    // The host prints the report's name and then its text, so the checks below read the report
    // from the output. Searching backwards from offset 0 can match only at the start, which makes
    // the rfind a test of the prefix.
    Output const first = hostsim("report", testfiles::samplePath("bracket.json"));
    ASSERT_EQ(first.status, 0) << first.out;
    EXPECT_EQ(
        first.out.rfind(std::string("report: bracket_FeatureAutomationReport.csv\n") + kHeader, 0),
        0u)
        << first.out;
    // One compute time on every line; the tapped holes counted through the nested patterns;
    // line feeds inside the quotes written as line ends too, as text files are.
    std::smatch time;
    // Captures the number in front of the first Bracket row. The search below puts it in as plain
    // text, so the hole's row must carry the very same time, digit for digit.
    ASSERT_TRUE(std::regex_search(first.out, time, std::regex("\n([0-9.e+-]+),Bracket,")));
    EXPECT_NE(first.out.find("\n" + time[1].str() +
                             ",Bracket,Hole,8,mm,\"Hole Type=Tapped; Diameter=6.80; Depth=15.00; "
                             "Angle=118°; Hole Definition=M8 x 1.25\r\nPitch=1.25; "
                             "Length=12.00\",\"X=30.00,Y=45.00,Z=12.00\r\n\"\r\n"),
              std::string::npos)
        << first.out;
    EXPECT_TRUE(fs::exists(dir / "bracket_FeatureAutomationReport.csv"));

    // A second run in the same folder adds its rows to the report already there: the header still
    // appears once, while the Bracket rows are twice those of the first run.
    Output const second = hostsim("report", testfiles::samplePath("bracket.json"));
    ASSERT_EQ(second.status, 0) << second.out;
    EXPECT_EQ(count(second.out, kHeader), 1u);
    EXPECT_EQ(count(second.out, ",Bracket,"), 2 * count(first.out, ",Bracket,"));
}

TEST_F(HostsimCommands, ReportWritesAComponentNamedTwiceTwice) {
    Output const run = hostsim("report", testfiles::samplePath("gearbox_assembly.json"));
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.rfind("report: gearbox_assembly_FeatureAutomationReport.csv\n", 0), 0u);
    std::smatch line;
    // Takes the whole line, compute time included, up to its line feed. Counting that exact text
    // then shows two rows alike in everything on that line, not just two rows that name the same
    // component.
    ASSERT_TRUE(std::regex_search(run.out, line, std::regex("[^\n]*,Bolt M6x20,[^\n]*\n")));
    EXPECT_EQ(count(run.out, line.str()), 2u) << run.out;
}

TEST_F(HostsimCommands, ReportOnARefusedFormatWritesNothing) {
    Output const run = hostsim("report", testfiles::samplePath("bracket_step.json"));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              "message box: Quorvex identifies features in CATIA, NX, Creo and Solidworks files "
              "only.\nno report written\n");
    EXPECT_TRUE(fs::is_empty(dir));
}

// A report left by an earlier run is not this run's: a refused model of the same file name
// writes nothing and says so.
TEST_F(HostsimCommands, ARefusedRunBesideAnEarlierReportWritesNothing) {
    // This run must succeed, since it leaves the report that the refused run could mistake for its
    // own.
    ASSERT_EQ(hostsim("report", testfiles::samplePath("bracket.json")).status, 0);
    // The same base name leads to the same report name, so a host that only looked whether the
    // report exists would find the earlier one and print it.
    std::string const step = testfiles::writeFile("bracket.json", R"({"format": 13})");
    Output const run = hostsim("report", step);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              "message box: Quorvex identifies features in CATIA, NX, Creo and Solidworks files "
              "only.\nno report written\n");
}

// A report that cannot be written where the host runs: it says why, in the system's words,
// and leaves what is there as it was.
class UnwritableReport : public HostsimCommands {
  protected:
    // The name the host derives from bracket.json. Each test puts an obstacle at this path or on
    // its folder before the run.
    fs::path report() const { return dir / "bracket_FeatureAutomationReport.csv"; }

    // Compares the whole output, so neither a header nor a row may come along with the reason. The
    // wording comes from strerror because it belongs to the C library, not to the host.
    void expectNoReportBecause(int error) const {
        Output const run = hostsim("report", testfiles::samplePath("bracket.json"));
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, std::string("no report written: bracket_FeatureAutomationReport.csv: ") +
                               std::strerror(error) + "\n");
    }
    // Root writes wherever the permissions say it may not.
    static bool permissionsBindUs() { return geteuid() != 0; }
};

// A folder cannot be opened for writing by anyone, root included, so this test needs no skip.
TEST_F(UnwritableReport, WhenItsNameIsAFolder) {
    fs::create_directory(report());
    expectNoReportBecause(EISDIR);
    EXPECT_TRUE(fs::is_empty(report()));
}

TEST_F(UnwritableReport, InAFolderThatCannotBeWritten) {
    if (!permissionsBindUs())
        GTEST_SKIP() << "run as root";
    // Read and execute stay, so the shell can still change into the folder and the host can look
    // into it; only creating a file there fails.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    expectNoReportBecause(EACCES);
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(UnwritableReport, WhenAnEarlierReportIsReadOnly) {
    if (!permissionsBindUs())
        GTEST_SKIP() << "run as root";
    { std::ofstream(report()) << kHeader; }
    // The stream above was a temporary and is closed by now, so the header is in the file before
    // its write permission goes. The folder itself stays writable: the refusal comes from the file
    // alone.
    fs::permissions(report(), fs::perms::owner_read);
    expectNoReportBecause(EACCES);
    // The size is still that of the header, so the failed run neither emptied the file nor added
    // to it.
    EXPECT_EQ(fs::file_size(report()), std::strlen(kHeader));
}

// ---- features

struct FeaturesCase {
    // Becomes the last part of the test's name, so it must be unique and hold only characters that
    // GoogleTest allows there.
    const char* name;
    const char* model;
    const char* options;
    int status;
    // Regular expressions, not plain text: brackets and braces of the output need a backslash. A
    // dot does not match a line end, so ".*" stays within its line.
    std::vector<const char*> lines;  // expected in this order, each a whole line
    // Regular expressions too, but searched for anywhere in the output, not as whole lines:
    // "table:" would also match inside "no table: the pane is closed".
    std::vector<const char*> absent;
};

class FeaturesCommand : public HostsimCommands,
                        public ::testing::WithParamInterface<FeaturesCase> {};

// The output's lines in order, each at most once, others between them allowed.
::testing::AssertionResult hasLinesInOrder(std::string const& out,
                                           std::vector<const char*> const& lines) {
    size_t at = 0;
    for (const char* line : lines) {
        // The start and end alternatives let the first and the last line match, which may lack a
        // line feed on one side.
        std::regex const pattern(std::string("(^|\n)") + line + "(\n|$)");
        std::smatch match;
        // A named copy, because the match holds iterators into the searched string and its
        // position is read after the search.
        std::string const rest = out.substr(at);
        if (!std::regex_search(rest, match, pattern))
            return ::testing::AssertionFailure()
                   << "no line \"" << line << "\" after offset " << at << " in:\n"
                   << out;
        // Steps back onto the line feed that ended the match, so it can serve as the one before
        // the next line. In "a\nb\n" the match for "a" ends at offset 2, so the next search starts
        // at 1, on "\nb\n".
        at += static_cast<size_t>(match.position(0) + match.length(0)) - 1;
    }
    return ::testing::AssertionSuccess();
}

TEST_P(FeaturesCommand, PrintsWhatTheHostShows) {
    FeaturesCase const& c = GetParam();
    Output const run = hostsim("features", testfiles::samplePath(c.model), c.options);
    EXPECT_EQ(run.status, c.status) << run.out;
    EXPECT_TRUE(hasLinesInOrder(run.out, c.lines));
    for (const char* absent : c.absent)
        EXPECT_FALSE(std::regex_search(run.out, std::regex(absent))) << absent << " in\n"
                                                                     << run.out;
    // Holds for every case, refused options included: the features command leaves no file in its
    // folder.
    EXPECT_TRUE(fs::is_empty(dir));
}

// Cases with status 2 also list what must not appear. A usage error comes before any "command"
// line, so the options are judged before the plug-in's command is shown. In RowOutsideTheTable the
// table has rows 0 to 10; row 2 is valid, yet no click is made, since row 11 in the later option
// refuses them all. 66569 is 65536 + 1033, so an id cut to sixteen bits would wrongly pass as
// 1033. A line listed twice must appear twice, as each match is used up.
const FeaturesCase kFeaturesCases[] = {
    {"Bracket",
     "bracket.json",
     "",
     0,
     {"command 111: enabled, unchecked", "command 111: enabled, checked",
      "ribbon: category \"Tools\" active",
      "pane \"Features\": shown, floating at \\(1276, 120\\)-\\(1890, 496\\)",
      "table: 7 columns, 11 rows",
      "  Row +Component +Type +Name +Count +Unit +Definition +Position",
      "  0 +Bracket +Chamfer +Boss chamfer +1 +mm +Chamfer Type=Distance-Distance; Distance=1.00 "
      "2.00",
      "  9 +Bracket +Hole +Tapped hole M8 +8 +mm +Hole Type=Tapped; Diameter=6.80; Depth=15.00; "
      "Angle=118°; Hole Definition=M8 x 1.25 +X=30.00,Y=45.00,Z=12.00",
      " +Pitch=1.25; Length=12.00",
      "  10 +Bracket +Revolve +Pivot boss +1 +mm +RevolveAngle=360.00 +X=40.00,Y=30.00,Z=12.00"},
     {"task dialog", "message box"}},
    {"ClickCopyHighlightClose",
     "bracket.json",
     "--click=9 --copy --highlight=9 --close",
     0,
     {"click rows 9",
      "view: component selection of \\{5593F712-5883-4D06-9288-F94F64B2C7D8\\} removed",
      "view: unhighlight ids none", "view: highlight ids 8, 15, 16", "copy", "clipboard:",
      "  Bracket\tHole\tTapped hole M8\t8\tmm\tHole Type=Tapped; Diameter=6.80; Depth=15.00; "
      "Angle=118°; Hole Definition=M8 x 1.25",
      "view highlights ids 9", "rows selected:", "  9 +Bracket +Hole +Tapped hole M8 +8 .*",
      "  8 +Bracket +Hole +Cross hole +6 .*", "close the pane", "hint 17816 to the host's view",
      "pane \"Features\": hidden, floating .*", "command 111: enabled, unchecked"},
     {}},
    {"SecondClickUnhighlightsTheFirst",
     "bracket.json",
     "--click=7 --click=8",
     0,
     {"view: highlight ids 6, 7, 7, 6", "click rows 8", "view: unhighlight ids 6, 7, 7, 6",
      "view: highlight ids 9, 17"},
     {}},
    {"German",
     "bracket.json",
     "--language=de",
     0,
     {"ribbon: category \"Werkzeuge\" active", "pane \"Merkmale\": shown, .*",
      "  Row +Komponente +Typ +Name +Anzahl +Einheit +Definition +Position"},
     {}},
    {"ComponentNamedTwice",
     "gearbox_assembly.json",
     "",
     0,
     {"table: 7 columns, 9 rows", "  3 +Bolt M6x20 +Chamfer +Thread start .*",
      "  6 +Bolt M6x20 +Chamfer +Thread start .*"},
     {}},
    {"PreferenceOff",
     "bracket.json",
     "--no-read-features --close",
     0,
     {"command 111: enabled, unchecked",
      "task dialog: Features were not imported for this file. To view geometry features, "
      "enable Import Features in Settings",
      "  button 167: Settings", "command 111: enabled, unchecked"},
     {"table:", "pane", "close the pane"}},
    {"Drawing",
     "bracket_drawing.dwg",
     "--click=0",
     0,
     {"command 111: disabled, unchecked"},
     {"ribbon", "table:", "click"}},
    {"NeutralFile",
     "bracket_step.json",
     "",
     0,
     {"command 111: disabled, unchecked"},
     {"message box", "table:"}},
    {"AfterTheCloseNoTable",
     "bracket.json",
     "--close --click=1 --copy --highlight=9",
     0,
     {"close the pane", "click rows 1", "no table: the pane is closed", "copy",
      "no table: the pane is closed", "view highlights ids 9", "no table: the pane is closed"},
     {"view: highlight ids", "clipboard:", "rows selected"}},
    {"RowOutsideTheTable",
     "bracket.json",
     "--click=2 --click=0,11",
     2,
     {"table: 7 columns, 11 rows", "--click: no row 11, the table has 11 rows"},
     {"click rows"}},
    {"UnknownOption", "bracket.json", "--clik=1", 2, {"usage: hostsim features .*"}, {"command"}},
    {"RowsNotNumbers",
     "bracket.json",
     "--click=1,x",
     2,
     {"usage: hostsim features .*"},
     {"command"}},
    {"RowPastTheNumbers",
     "bracket.json",
     "--click=99999999999",
     2,
     {"usage: hostsim features .*"},
     {"command"}},
    {"UnknownLanguage",
     "bracket.json",
     "--language=xx",
     2,
     {"usage: hostsim features .*"},
     {"command"}},
    {"LanguageIdPastSixteenBits",
     "bracket.json",
     "--language=66569",
     2,
     {"usage: hostsim features .*"},
     {"command"}},
};

// A perforated plate: `holes` holes of one definition, each at its own place, in rows of 100.
std::string plate(int holes) {
    std::string features;
    // Counting from 1 puts Hole.1 at X=10, Y=0, the position expected first in the row; Hole.100
    // lies at X=0, Y=10 and Hole.250 at X=500, Y=20. Key, id, name and position differ from hole
    // to hole, while type and diameter are the same, which lets the table gather them in one row.
    for (int i = 1; i <= holes; ++i) {
        std::string const n = std::to_string(i);
        features += std::string(i > 1 ? ",\n" : "") + R"({"key": "Hole.)" + n + R"(", "id": )" + n +
                    R"(, "kind": "hole", "name": "Hole.)" + n +
                    R"(", "unit": "mm", "attributes": [)"
                    R"({"name": "Hole Type", "values": [{"text": "Simple"}]},)"
                    R"({"name": "Diameter", "values": [{"reals": [6]}]},)"
                    R"({"name": "Position", "values": [{"reals": [)" +
                    std::to_string(i % 100 * 10) + ", " + std::to_string(i / 100 * 10) +
                    ", 0]}]}]}";
    }
    return R"({"format": 1, "components": [{"name": "Plate", "features": [)" + features + "]}]}";
}

// The plate's holes make one row, whose name list and positions grow with the plate. Each line
// of a cell is cut at a fixed width, as a table control shows it in its column, so a longer
// list no longer widens every line of the row: the printed table grows as the plate does.
TEST_F(HostsimCommands, APlatesTableGrowsAsThePlateDoes) {
    Output const small = hostsim("features", testfiles::writeFile("plate1000.json", plate(1000)));
    ASSERT_EQ(small.status, 0) << small.out.substr(0, 2000);
    std::string names;
    for (int i = 1; i <= 1000; ++i)
        names += (i > 1 ? ",Hole." : "Hole.") + std::to_string(i);
    // 97 characters and three dots make the 100 to which the cell is cut. The full list is built
    // first so that the cut falls where it does in the real names.
    std::string const shown = names.substr(0, 97) + "...";
    EXPECT_NE(
        small.out.find("  0    Plate      Hole  " + shown +
                       "  1000   mm    Hole Type=Simple; Diameter=6.00  X=10.00,Y=0.00,Z=0.00\n"),
        std::string::npos)
        << small.out.substr(0, 2000);

    // Eight times the holes should print about eight times the text, so ten times leaves some
    // room. Were each line widened by the whole name list, eight times the lines at eight times
    // the width would give about 64 times. The limit also spares the test from reading such an
    // output to its end.
    size_t const limit = 10 * small.out.size();
    Output const large =
        hostsim("features", testfiles::writeFile("plate8000.json", plate(8000)), "", limit);
    EXPECT_EQ(large.status, 0);
    // Reading stops only past the limit, so an output that was cut is longer than the limit and
    // fails here.
    EXPECT_LE(large.out.size(), limit);
    EXPECT_GT(large.out.size(), 7 * small.out.size());  // every position still has its line
}

INSTANTIATE_TEST_SUITE_P(Samples, FeaturesCommand, ::testing::ValuesIn(kFeaturesCases),
                         [](auto const& p) { return std::string(p.param.name); });

}  // namespace
