// The demo host's feature browser commands, run as a user runs them: the program started in a
// folder of its own, its output and status read back.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>

#include <sim/plugin_library.h>

#include "description_files.h"
#include "run_directory.h"

namespace {

namespace fs = std::filesystem;

struct Output {
    int status;
    std::string out;
};

class HostsimCommands : public ::testing::Test {
  protected:
    void SetUp() override { dir = testsupport::newDirectory("hostsim"); }
    void TearDown() override { fs::remove_all(dir); }

    // hostsim <command> <model> <featurebrowser.so> <options>, in the test's folder.
    Output hostsim(std::string const& command, std::string const& model,
                   std::string const& options = "") const {
        std::string const bin = sim::programDirectory();
        std::string const line = "cd '" + dir.string() + "' && '" + bin + "/hostsim' " + command +
                                 " '" + model + "' '" + bin + "/featurebrowser.so' " + options +
                                 " 2>&1";
        Output run{-1, {}};
        FILE* pipe = popen(line.c_str(), "r");
        if (!pipe)
            return run;
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            run.out.append(buffer, n);
        int const status = pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }
    static size_t count(std::string const& text, std::string const& part) {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }

    fs::path dir;
};

const char* const kHeader =
    "Computetime,ComponentName,FeatureType,FeatureCount,FeatureUnit,FeatureDefinition,"
    "FeaturePositions\r\n";

TEST_F(HostsimCommands, ReportPrintsTheCsvNamedAfterTheModel) {
    Output const first = hostsim("report", testfiles::samplePath("bracket.json"));
    ASSERT_EQ(first.status, 0) << first.out;
    EXPECT_EQ(
        first.out.rfind(std::string("report: bracket_FeatureAutomationReport.csv\n") + kHeader, 0),
        0u)
        << first.out;
    // One compute time on every line; the tapped holes counted through the nested patterns;
    // line feeds inside the quotes written as line ends too, as text files are.
    std::smatch time;
    ASSERT_TRUE(std::regex_search(first.out, time, std::regex("\n([0-9.e+-]+),Bracket,")));
    EXPECT_NE(first.out.find("\n" + time[1].str() +
                             ",Bracket,Hole,8,mm,\"Hole Type=Tapped; Diameter=6.80; Depth=15.00; "
                             "Angle=118°; Hole Definition=M8 x 1.25\r\nPitch=1.25; "
                             "Length=12.00\",\"X=30.00,Y=45.00,Z=12.00\r\n\"\r\n"),
              std::string::npos)
        << first.out;
    EXPECT_TRUE(fs::exists(dir / "bracket_FeatureAutomationReport.csv"));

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

}  // namespace
