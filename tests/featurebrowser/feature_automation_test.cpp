#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <locale>
#include <sstream>
#include <string>

#include <qrxsg/SCInfo.h>
#include <qrxsg/Value.h>
#include <sim/host.h>
#include <sim/import.h>
#include <sim/ui.h>

#include "FeatureAutomationReport.h"
#include "Featurebrowser.h"
#include "description_files.h"
#include "run_directory.h"
#include <schema_numbers.h>

namespace {

namespace fs = std::filesystem;

const char* const kHeader =
    "Computetime,ComponentName,FeatureType,FeatureCount,FeatureUnit,FeatureDefinition,"
    "FeaturePositions\r\n";
const char* const kReport = "bracket_FeatureAutomationReport.csv";

// Each test runs in a fresh current directory of its own, removed at its end.
class InTemporaryDirectory : public ::testing::Test {
  protected:
    static std::string read(fs::path const& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    size_t entries() const {
        return static_cast<size_t>(
            std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }

    testsupport::CurrentDirectory current{"report"};
    fs::path const dir = current.path();
};

FeatureRow row(std::wstring component, std::wstring definition, std::wstring positions) {
    return {{kRowComponentName, std::move(component)},
            {kRowFeatureType, L"Hole"},
            {kRowFeatureName, L"Hole.1,Hole.2"},
            {kRowFeatureCount, L"2"},
            {kRowFeatureUnit, L"mm"},
            {kRowFeatureDefinition, std::move(definition)},
            {kRowFeaturePositions, std::move(positions)},
            {kRowFeatureID, L"4,7"}};
}

// ---- the writer, given its compute time

class ReportWriter : public InTemporaryDirectory {
  protected:
    void SetUp() override {
        InTemporaryDirectory::SetUp();
        document = sim::makeDocument();
        document->setSchema(qrxplat::schema::kInfo,
                            std::make_shared<qrxsg::SCInfo>(L"C:\\models\\bracket.prt"));
    }
    std::string write(double time, std::vector<FeatureRow> const& rows) {
        FeatureAutomationReport report(document, time);
        report.writeRows(rows);
        return read(kReport);
    }

    std::shared_ptr<sim::Document> document;
};

TEST_F(ReportWriter, LinesAreWrittenAsTheyStandWithWindowsLineEnds) {
    struct Case {
        const char* name;
        double time;
        FeatureRow row;
        const char* line;
    };
    Case const cases[] = {
        {"small time in exponent form", 0.0000153, row(L"Plate", L"Diameter=5.00", L""),
         "1.53e-05,Plate,Hole,2,mm,\"Diameter=5.00\",\"\"\r\n"},
        {"six significant digits", 2.5, row(L"Plate", L"Diameter=5.00", L""),
         "2.5,Plate,Hole,2,mm,\"Diameter=5.00\",\"\"\r\n"},
        {"positions end their lines", 1234567.0, row(L"Plate", L"D=5", L"X=1\nX=2\n"),
         "1.23457e+06,Plate,Hole,2,mm,\"D=5\",\"X=1\r\nX=2\r\n\"\r\n"},
        {"a line feed in the definition", 0.25, row(L"Plate", L"Depth=10\nThread=M8", L""),
         "0.25,Plate,Hole,2,mm,\"Depth=10\r\nThread=M8\",\"\"\r\n"},
        {"commas and quotes not escaped", 1.0, row(L"Plate, \"left\"", L"Name=\"a,b\"", L""),
         "1,Plate, \"left\",Hole,2,mm,\"Name=\"a,b\"\",\"\"\r\n"},
        {"text outside ASCII as UTF-8", 1.0, row(L"B\u00fcgel \u6a21", L"D=5", L""),
         "1,B\xc3\xbcgel \xe6\xa8\xa1,Hole,2,mm,\"D=5\",\"\"\r\n"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(kReport);
        EXPECT_EQ(write(c.time, {c.row}), std::string(kHeader) + c.line);
    }
}

TEST_F(ReportWriter, HeaderOnlyForANewFileAndRowsInTheirOrder) {
    write(2.5, {row(L"A", L"D=1", L""), row(L"B", L"D=2", L"")});
    std::string text = write(0.5, {row(L"C", L"D=3", L"")});
    EXPECT_EQ(text, std::string(kHeader) +
                        "2.5,A,Hole,2,mm,\"D=1\",\"\"\r\n"
                        "2.5,B,Hole,2,mm,\"D=2\",\"\"\r\n"
                        "0.5,C,Hole,2,mm,\"D=3\",\"\"\r\n");

    // A file that already exists keeps its content and gets no header, empty lists no line.
    fs::remove(kReport);
    std::ofstream(kReport, std::ios::binary) << "earlier\r\n";
    EXPECT_EQ(write(1.0, {}), "earlier\r\n");
}

TEST_F(ReportWriter, NumbersInTheClassicFormWhateverTheGlobalLocale) {
    struct Comma : std::numpunct<wchar_t> {
        wchar_t do_decimal_point() const override { return L','; }
    };
    std::locale const before = std::locale::global(std::locale(std::locale::classic(), new Comma));
    std::string text = write(2.5, {row(L"Plate", L"D=5", L"")});
    std::locale::global(before);
    EXPECT_EQ(text, std::string(kHeader) + "2.5,Plate,Hole,2,mm,\"D=5\",\"\"\r\n");
}

// The model's name may hold any character; the report is named after it all the same, and
// nothing escapes to the host.
TEST_F(ReportWriter, AModelNameOutsideAsciiNamesItsReport) {
    document->setSchema(qrxplat::schema::kInfo,
                        std::make_shared<qrxsg::SCInfo>(L"C:\\models\\B\u00fcgel \u6a21.prt"));
    std::string text;
    ASSERT_NO_THROW(text = [&] {
        FeatureAutomationReport report(document, 2.5);
        report.writeRows({row(L"Plate", L"D=5", L"")});
        return read(fs::u8path("B\xc3\xbcgel \xe6\xa8\xa1_FeatureAutomationReport.csv"));
    }());
    EXPECT_EQ(text, std::string(kHeader) + "2.5,Plate,Hole,2,mm,\"D=5\",\"\"\r\n");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(ReportWriter, WithoutFileInformationNothingIsWritten) {
    auto bare = sim::makeDocument();
    {
        FeatureAutomationReport report(bare, 1.0);
        EXPECT_TRUE(report.reportPath.empty());
        report.writeRows({row(L"Plate", L"D=5", L"")});
    }
    EXPECT_EQ(entries(), 0u);
}

TEST_F(ReportWriter, AReportThatCannotBeOpenedIsSkippedSilently) {
    fs::create_directory(kReport);
    {
        FeatureAutomationReport report(document, 1.0);
        report.writeRows({row(L"Plate", L"D=5", L"")});
    }
    EXPECT_TRUE(fs::is_directory(kReport));
    EXPECT_TRUE(fs::is_empty(kReport));
}

// ---- the run

// Plate: a hole; Empty: no listed feature; Plate again: other features that the model drops.
const char* const kModel = R"({"format": 1, "components": [
    {"name": "Plate", "features": [
        {"key": "Hole.1", "id": 1, "kind": "hole", "name": "Hole", "unit": "mm",
         "attributes": [{"name": "Diameter", "values": [{"reals": [5]}]}]}]},
    {"name": "Empty", "features": [
        {"key": "Sketch.1", "id": 2, "kind": "unlisted", "name": "Sketch"}]},
    {"name": "Plate", "features": [
        {"key": "Hole.9", "id": 9, "kind": "hole", "name": "Hole", "unit": "mm",
         "attributes": [{"name": "Diameter", "values": [{"reals": [9]}]}]}]}]})";

class AutomationRun : public InTemporaryDirectory {
  protected:
    void open(std::string const& path, bool readFeatureTrees = true) {
        document = sim::loadDocument(path);
        sim::attachApplication(*document, application);
        plugin.document = document;
        plugin.preferences->add(
            std::make_shared<qrxsg::Value<bool, 0>>(L"Read Feature Trees", readFeatureTrees),
            nullptr);
    }

    // The report's lines, each without its compute time; all of one run share one time.
    static std::vector<std::string> lines(std::string const& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            out.push_back(line);
        return out;
    }

    Featurebrowser plugin;
    sim::Application application;
    std::shared_ptr<sim::Document> document;
};

TEST_F(AutomationRun, ReportsInTheCurrentDirectoryUnderOneHeader) {
    std::string model = testfiles::writeFile("bracket.prt", kModel);
    ASSERT_NE(fs::path(model).parent_path(), dir);
    open(model);

    plugin.runFeatureAutomation();
    plugin.runFeatureAutomation();

    ASSERT_TRUE(fs::exists(dir / kReport));
    EXPECT_FALSE(fs::exists(fs::path(model).parent_path() / kReport));
    EXPECT_EQ(entries(), 1u);

    // Both runs: the rows of the first "Plate" twice (the name stands twice), none for "Empty".
    std::vector<std::string> all = lines(read(kReport));
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[0] + "\n", kHeader);
    for (size_t i = 1; i < all.size(); ++i) {
        SCOPED_TRACE(i);
        size_t comma = all[i].find(',');
        ASSERT_NE(comma, std::string::npos);
        EXPECT_GE(std::stod(all[i].substr(0, comma)), 0.0);
        EXPECT_EQ(all[i].substr(comma), ",Plate,Hole,1,mm,\"Diameter=5.00\",\"\"\r");
    }
    EXPECT_EQ(all[1].substr(0, all[1].find(',')), all[2].substr(0, all[2].find(',')));
}

TEST_F(AutomationRun, NoFileWhenFeaturesCannotBeShownOrTheImportFails) {
    struct Case {
        const char* name;
        bool readFeatureTrees;
        int populateStatus;
    };
    for (Case const c : {Case{"preference off", false, 0}, Case{"import fails", true, -7}}) {
        SCOPED_TRACE(c.name);
        sim::setPopulateStatus(c.populateStatus);
        open(testfiles::writeFile("bracket.prt", kModel), c.readFeatureTrees);
        plugin.runFeatureAutomation();
        EXPECT_EQ(entries(), 0u);
    }
    sim::setPopulateStatus(0);
}

}  // namespace
