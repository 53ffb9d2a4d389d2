/*
 * Checks the feature report, a CSV file, at two levels. The ReportWriter tests give a
 * FeatureAutomationReport a document, a fixed compute time and rows, and compare the bytes it
 * writes; the AutomationRun tests let Featurebrowser take a model file through import and data
 * model to the same report. Reports land in the current directory under a name taken from the
 * model's, so both fixtures build on one that gives each test a fresh directory. A report that
 * exists is appended to, which is why tests that compare a whole file remove it between cases.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include <qrxsg/SCInfo.h>
#include <qrxsg/Value.h>
#include <qrxsgutils/StringUtils.h>
#include <sim/host.h>
#include <sim/import.h>
#include <sim/ui.h>

#include "FeatureAutomationReport.h"
#include "FeatureDataModel.h"
#include "Featurebrowser.h"
#include "description_files.h"
#include "run_directory.h"
#include <schema_numbers.h>

namespace {

namespace fs = std::filesystem;

// Ends in \r\n because the tests compare the file's bytes unconverted.
const char* const kHeader =
    "Computetime,ComponentName,FeatureType,FeatureCount,FeatureUnit,FeatureDefinition,"
    "FeaturePositions\r\n";
// A relative path, resolved against the directory that the fixture makes current; the part before
// the underscore is the model's file name without its extension.
const char* const kReport = "bracket_FeatureAutomationReport.csv";

// Each test runs in a fresh current directory of its own, removed at its end.
class InTemporaryDirectory : public ::testing::Test {
  protected:
    // Binary mode keeps each \r\n visible to the tests. A file that cannot be opened reads as an
    // empty string.
    static std::string read(fs::path const& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Counts whatever stands directly in the directory, files and directories alike, without
    // descending.
    size_t entries() const {
        return static_cast<size_t>(
            std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }

    // Has to stay in front of dir, which is initialised from it.
    testsupport::CurrentDirectory current{"report"};
    fs::path const dir = current.path();
};

// The feature name and the ID are filled in although the report has no column for them, so the
// expected lines also show that they are left out.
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
        // The report's name comes from this path: C:\models\bracket.prt gives
        // bracket_FeatureAutomationReport.csv, so backslashes must count as separators on every
        // platform that runs the test.
        document->setSchema(qrxplat::schema::kInfo,
                            std::make_shared<qrxsg::SCInfo>(L"C:\\models\\bracket.prt"));
    }
    // Returns the whole file, including lines from earlier calls. The report object is still alive
    // while the file is read, so writeRows must have passed everything on to the file by the time
    // it returns.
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
    // Times have six significant digits and no trailing zeros: 1234567.0 becomes 1.23457e+06 and
    // 2.5 stays 2.5. Definition and positions are quoted even when empty, and each \n in them is
    // written as \r\n, so the line feed that ends the positions leaves a line break before the
    // closing quote.
    Case const cases[] = {
        {"small time in exponent form", 0.0000153, row(L"Plate", L"Diameter=5.00", L""),
         "1.53e-05,Plate,Hole,2,mm,\"Diameter=5.00\",\"\"\r\n"},
        {"six significant digits", 2.5, row(L"Plate", L"Diameter=5.00", L""),
         "2.5,Plate,Hole,2,mm,\"Diameter=5.00\",\"\"\r\n"},
        {"positions end their lines", 1234567.0, row(L"Plate", L"D=5", L"X=1\nX=2\n"),
         "1.23457e+06,Plate,Hole,2,mm,\"D=5\",\"X=1\r\nX=2\r\n\"\r\n"},
        {"a line feed in the definition", 0.25, row(L"Plate", L"Depth=10\nThread=M8", L""),
         "0.25,Plate,Hole,2,mm,\"Depth=10\r\nThread=M8\",\"\"\r\n"},
        {"text outside ASCII as UTF-8", 1.0, row(L"B\u00fcgel \u6a21", L"D=5", L""),
         "1,B\xc3\xbcgel \xe6\xa8\xa1,Hole,2,mm,\"D=5\",\"\"\r\n"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        // Otherwise the case's line would be appended to the previous one's and the header would
        // stand only before the first.
        fs::remove(kReport);
        EXPECT_EQ(write(c.time, {c.row}), std::string(kHeader) + c.line);
    }
}

// The fields of a report as a CSV reader (RFC 4180) gives them back from the file read in
// Windows text mode: a field that starts with a double quote runs to the next lone one, with
// each pair inside standing for one; a double quote anywhere else is malformed.
std::vector<std::vector<std::string>> readCsv(std::string const& bytes) {
    // Drops a \r only when a \n follows it directly. A lone one is data and stays, as in
    // "Plate\rleft".
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i)
        if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n'))
            text += bytes[i];
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string field;
    size_t i = 0;
    // Each turn takes one field and the separator after it. For the text 1,"a""b" and a line feed,
    // the first turn yields 1 and stops at the comma, the second yields a"b and stops at the line
    // feed, which closes the record.
    while (i < text.size()) {
        if (text[i] == '"') {
            for (++i;; ++i) {
                if (i == text.size()) {
                    ADD_FAILURE() << "unterminated quoted field";
                    return records;
                }
                // A quote closes the field unless another follows it directly; the loop then stops
                // on the closing quote, which the increment after the loop skips.
                if (text[i] == '"' && (i + 1 == text.size() || text[i + 1] != '"'))
                    break;
                // The first quote of a pair: step onto the second, which the next line adds, so
                // two in the file give one in the field.
                if (text[i] == '"')
                    ++i;
                field += text[i];
            }
            ++i;
        } else {
            // An empty field takes no turn here but is still added below, so two commas in a row
            // give an empty string and not a missing column.
            for (; i < text.size() && text[i] != ',' && text[i] != '\n'; ++i) {
                if (text[i] == '"') {
                    ADD_FAILURE() << "double quote inside an unquoted field at " << i;
                    return records;
                }
                field += text[i];
            }
        }
        // Moving from a string or vector leaves it in an unspecified state, so field is cleared
        // before its next use, and so is record further down.
        record.push_back(std::move(field));
        field.clear();
        // The last record needs its line feed as well; this also keeps the tests below from
        // looking past the end.
        if (i == text.size()) {
            ADD_FAILURE() << "record without line end";
            return records;
        }
        if (text[i] == '\n') {
            records.push_back(std::move(record));
            record.clear();
        } else if (text[i] != ',') {
            // Only a quoted field can lead here, because the loop for unquoted ones stops at
            // nothing but a comma, a line feed or the end.
            ADD_FAILURE() << "text after a closing quote at " << i;
            return records;
        }
        ++i;
    }
    return records;
}

TEST_F(ReportWriter, FieldsThatAReaderWouldSplitAreQuotedAndReadBackWhole) {
    struct Case {
        const char* name;
        FeatureRow changed;  // over a row of Plate, Hole, mm, "D=5" and no positions
        const char* line;
    };
    // The first five columns are quoted only when they hold a comma, a quote, a carriage return or
    // a line feed; spaces, semicolons and apostrophes leave them bare. Within quotes each quote is
    // doubled, so 1/4"-20 is written as 1/4""-20.
    Case const cases[] = {
        // Nothing to quote: the line stays as it always was.
        {"plain",
         {{kRowFeatureDefinition, L"Diameter=5.00"}, {kRowFeaturePositions, L"X=1\nX=2\n"}},
         "1,Plate,Hole,2,mm,\"Diameter=5.00\",\"X=1\r\nX=2\r\n\"\r\n"},
        {"spaces, semicolons, apostrophes",
         {{kRowComponentName, L"Plate 'left'; v2"},
          {kRowFeatureDefinition, L"Hole Type=Simple; Diameter=4.00"}},
         "1,Plate 'left'; v2,Hole,2,mm,\"Hole Type=Simple; Diameter=4.00\",\"\"\r\n"},
        {"empty fields",
         {{kRowComponentName, L""},
          {kRowFeatureType, L""},
          {kRowFeatureUnit, L""},
          {kRowFeatureDefinition, L""}},
         "1,,,2,,\"\",\"\"\r\n"},
        // A separator, a quote or a line break.
        {"comma in the name",
         {{kRowComponentName, L"Plate, left"}},
         "1,\"Plate, left\",Hole,2,mm,\"D=5\",\"\"\r\n"},
        {"quotes in the name",
         {{kRowComponentName, L"Plate \"left\""}},
         "1,\"Plate \"\"left\"\"\",Hole,2,mm,\"D=5\",\"\"\r\n"},
        {"a quoted name",
         {{kRowComponentName, L"\"Plate\""}},
         "1,\"\"\"Plate\"\"\",Hole,2,mm,\"D=5\",\"\"\r\n"},
        {"comma in the type",
         {{kRowFeatureType, L"Hole, tapped"}},
         "1,Plate,\"Hole, tapped\",2,mm,\"D=5\",\"\"\r\n"},
        {"comma and quotes in the unit",
         {{kRowFeatureUnit, L"in, \"inch\""}},
         "1,Plate,Hole,2,\"in, \"\"inch\"\"\",\"D=5\",\"\"\r\n"},
        {"carriage return in the name",
         {{kRowComponentName, L"Plate\rleft"}},
         "1,\"Plate\rleft\",Hole,2,mm,\"D=5\",\"\"\r\n"},
        {"line feed in the name",
         {{kRowComponentName, L"Plate\nleft"}},
         "1,\"Plate\r\nleft\",Hole,2,mm,\"D=5\",\"\"\r\n"},
        {"inch mark in the definition",
         {{kRowFeatureUnit, L"in"}, {kRowFeatureDefinition, L"Thread=1/4\"-20 UNC"}},
         "1,Plate,Hole,2,in,\"Thread=1/4\"\"-20 UNC\",\"\"\r\n"},
        {"quotes and commas in the positions",
         {{kRowFeaturePositions, L"Name=\"a,b\"\nX=1\n"}},
         "1,Plate,Hole,2,mm,\"D=5\",\"Name=\"\"a,b\"\"\r\nX=1\r\n\"\r\n"},
    };
    std::vector<FeatureRow> rows;
    std::string expected = kHeader;
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        FeatureRow r = row(L"Plate", L"D=5", L"");
        // Replaces only the listed keys, so every case differs from the plain row just where its
        // name says.
        for (auto const& [key, value] : c.changed)
            r[key] = value;
        fs::remove(kReport);
        EXPECT_EQ(write(1.0, {r}), std::string(kHeader) + c.line);
        // Rows and lines are also collected, so that one report of all of them can be compared and
        // parsed after the loop.
        rows.push_back(r);
        expected += c.line;
    }

    // One report of all the rows reads back as seven fields a record, the values as given.
    fs::remove(kReport);
    std::string const text = write(1.0, rows);
    EXPECT_EQ(text, expected);
    std::vector<std::vector<std::string>> const records = readCsv(text);
    // One record more than there are rows, for the header.
    ASSERT_EQ(records.size(), rows.size() + 1);
    EXPECT_EQ(records[0], (std::vector<std::string>{"Computetime", "ComponentName", "FeatureType",
                                                    "FeatureCount", "FeatureUnit",
                                                    "FeatureDefinition", "FeaturePositions"}));
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        // The compute time is not part of a row; write was given 1.0, which prints as 1.
        std::vector<std::string> want{"1"};
        // Names the keys in the order of the file's columns, as the map's own order need not match
        // it.
        for (std::wstring const* key :
             {&kRowComponentName, &kRowFeatureType, &kRowFeatureCount, &kRowFeatureUnit,
              &kRowFeatureDefinition, &kRowFeaturePositions})
            want.push_back(qrxsgutils::StringUtils::convert(rows[i].at(*key)));
        // Multi-line values compare equal as given, because readCsv has turned each \r\n back into
        // the \n that the row held.
        EXPECT_EQ(records[i + 1], want);
    }
}

// Wide text as a host with a 16-bit wchar_t holds it: UTF-16 code units, one per wchar_t.
std::wstring utf16Units(std::u16string const& text) {
    // Widens each unit by itself, so a surrogate pair stays two elements even where wchar_t has 32
    // bits: U+1F600 becomes D83D followed by DE00.
    return std::wstring(text.begin(), text.end());
}

// A character beyond U+FFFF is one UTF-8 character whether wchar_t holds it whole (32 bits)
// or as its surrogate pair (16 bits); a unit that is no character becomes U+FFFD. Either way
// the stream stays good and the lines after it are written.
TEST_F(ReportWriter, TextBeyondTheBasicPlaneInEitherWidthOfWchar) {
    struct Case {
        const char* name;
        std::wstring component;
        const char* written;
    };
    // A unit after a lone high surrogate is examined afresh and not swallowed: D83D D83D DE00
    // gives one U+FFFD and then U+1F600. The last case is one above U+10FFFF, the highest code
    // point. The literal with the "b" is split because a hex escape takes in every hex digit that
    // follows it.
    Case const cases[] = {
        {"whole, 32-bit units", L"Bracket \U0001F600", "Bracket \xF0\x9F\x98\x80"},
        {"pair, 16-bit units", utf16Units(u"Bracket \U0001F600"), "Bracket \xF0\x9F\x98\x80"},
        {"CJK beyond the plane, 16-bit units", utf16Units(u"\U00020BB7 \u6a21"),
         "\xF0\xA0\xAE\xB7 \xE6\xA8\xA1"},
        {"two pairs in a row", utf16Units(u"\U0001F600\U0010FFFF"),
         "\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF"},
        {"lone high surrogate at the end", utf16Units(u"Bracket ") + wchar_t(0xD83D),
         "Bracket \xEF\xBF\xBD"},
        {"lone low surrogate", std::wstring(L"a") + wchar_t(0xDE00) + L"b",
         "a\xEF\xBF\xBD"
         "b"},
        {"pair in the wrong order", std::wstring{wchar_t(0xDE00), wchar_t(0xD83D)},
         "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"high surrogate before another",
         std::wstring{wchar_t(0xD83D), wchar_t(0xD83D), wchar_t(0xDE00)},
         "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
        {"no character at all", std::wstring(1, static_cast<wchar_t>(0x110000)), "\xEF\xBF\xBD"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(kReport);
        // The result is not needed yet. The row named After shows that the same stream goes on
        // past the odd text, and the second write shows that a later report can still append.
        write(1.0, {row(c.component, L"D=5", L""), row(L"After", L"D=6", L"")});
        EXPECT_EQ(write(2.0, {row(L"Next run", L"D=7", L"")}),
                  std::string(kHeader) + "1," + c.written + ",Hole,2,mm,\"D=5\",\"\"\r\n" +
                      "1,After,Hole,2,mm,\"D=6\",\"\"\r\n" +
                      "2,Next run,Hole,2,mm,\"D=7\",\"\"\r\n");
    }
}

// The compute time belongs to the report object and not to the row: A and B share 2.5, while C,
// from the second report, has 0.5.
TEST_F(ReportWriter, HeaderOnlyForANewFileAndRowsInTheirOrder) {
    write(2.5, {row(L"A", L"D=1", L""), row(L"B", L"D=2", L"")});
    std::string text = write(0.5, {row(L"C", L"D=3", L"")});
    EXPECT_EQ(text, std::string(kHeader) +
                        "2.5,A,Hole,2,mm,\"D=1\",\"\"\r\n"
                        "2.5,B,Hole,2,mm,\"D=2\",\"\"\r\n"
                        "0.5,C,Hole,2,mm,\"D=3\",\"\"\r\n");

    // A file that already exists keeps its content and gets no header, empty lists no line.
    fs::remove(kReport);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // writer opens the file.
    std::ofstream(kReport, std::ios::binary) << "earlier\r\n";
    EXPECT_EQ(write(1.0, {}), "earlier\r\n");
}

TEST_F(ReportWriter, NumbersInTheClassicFormWhateverTheGlobalLocale) {
    // With this facet a stream that follows the global locale would write 2.5 as 2,5, and the
    // comma would split the field in two.
    struct Comma : std::numpunct<wchar_t> {
        wchar_t do_decimal_point() const override { return L','; }
    };
    // The locale takes ownership of the facet, so there is no delete. The call returns the former
    // global locale, which is put back before the comparison so that later tests do not run under
    // this one.
    std::locale const before = std::locale::global(std::locale(std::locale::classic(), new Comma));
    std::string text = write(2.5, {row(L"Plate", L"D=5", L"")});
    std::locale::global(before);
    EXPECT_EQ(text, std::string(kHeader) + "2.5,Plate,Hole,2,mm,\"D=5\",\"\"\r\n");
}

// The model's name may hold any character; the report is named after it all the same, and
// nothing escapes to the host.
TEST_F(ReportWriter, AModelNameOutsideAsciiNamesItsReport) {
    // Takes the place of the file information from SetUp, so the report must follow the new name.
    document->setSchema(qrxplat::schema::kInfo,
                        std::make_shared<qrxsg::SCInfo>(L"C:\\models\\B\u00fcgel \u6a21.prt"));
    std::string text;
    // The lambda lets construction, writing and reading all run under one ASSERT_NO_THROW.
    ASSERT_NO_THROW(text = [&] {
        FeatureAutomationReport report(document, 2.5);
        report.writeRows({row(L"Plate", L"D=5", L"")});
        // u8path states that the bytes are UTF-8, so finding the file does not hang on how the
        // platform reads narrow strings.
        return read(fs::u8path("B\xc3\xbcgel \xe6\xa8\xa1_FeatureAutomationReport.csv"));
    }());
    EXPECT_EQ(text, std::string(kHeader) + "2.5,Plate,Hole,2,mm,\"D=5\",\"\"\r\n");
    // A single entry shows that no second file was made under a garbled form of the name.
    EXPECT_EQ(entries(), 1u);
}

TEST_F(ReportWriter, WithoutFileInformationNothingIsWritten) {
    auto bare = sim::makeDocument();
    {
        // Without an SCInfo there is nothing to name the report after, so the path stays empty and
        // the rows are dropped. The enclosing block ends the report's life before the directory is
        // counted, so anything written on destruction would be noticed too.
        FeatureAutomationReport report(bare, 1.0);
        EXPECT_TRUE(report.reportPath.empty());
        report.writeRows({row(L"Plate", L"D=5", L"")});
    }
    EXPECT_EQ(entries(), 0u);
}

TEST_F(ReportWriter, AReportThatCannotBeOpenedIsSkippedSilently) {
    // A directory standing under the report's name makes opening the file fail. It must survive
    // untouched, and no exception may reach the test.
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
    // Prepares what runFeatureAutomation needs: the loaded document with its application attached,
    // and the preference that decides whether features may be shown at all.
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
        // getline splits at \n only, so each line keeps its \r and the expected texts have to
        // include it.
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
    // The model has to lie outside the current directory, or the later check that no report stands
    // beside it would prove nothing.
    ASSERT_NE(fs::path(model).parent_path(), dir);
    open(model);
    // The plug-in's own model is not the run's.
    auto const own = std::make_shared<FeatureDataModel>(document);
    plugin.dataModel = own;

    // Each run's seconds, measured around the whole run.
    auto timedRun = [this] {
        // The clock encloses the whole run, so its reading is an upper bound for the compute time
        // that the run reports.
        auto const start = std::chrono::steady_clock::now();
        plugin.runFeatureAutomation();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // Elements of a braced list are evaluated from left to right, so runs[0] belongs to the first
    // run and to the first lines of the file.
    double const runs[] = {timedRun(), timedRun()};

    ASSERT_TRUE(fs::exists(dir / kReport));
    EXPECT_FALSE(fs::exists(fs::path(model).parent_path() / kReport));
    EXPECT_EQ(entries(), 1u);
    EXPECT_EQ(plugin.dataModel, own);
    EXPECT_TRUE(own->rowsByComponent.empty());
    EXPECT_FALSE(plugin.dataModelBuilt);

    // Both runs: the rows of the first "Plate" twice (the name stands twice), none for "Empty".
    std::vector<std::string> all = lines(read(kReport));
    // One header and two rows from each of the two runs.
    ASSERT_EQ(all.size(), 5u);
    // The line has kept its \r but lost its \n, which is added back to match the constant.
    EXPECT_EQ(all[0] + "\n", kHeader);
    for (size_t i = 1; i < all.size(); ++i) {
        SCOPED_TRACE(i);
        size_t comma = all[i].find(',');
        ASSERT_NE(comma, std::string::npos);
        // A part of its run, in seconds.
        double const time = std::stod(all[i].substr(0, comma));
        EXPECT_GT(time, 0.0);
        EXPECT_LE(time, runs[(i - 1) / 2]);
        // The diameter of 5 comes from Hole.1. Hole.9 with its 9 stands in the second Plate and
        // must not appear in any line.
        EXPECT_EQ(all[i].substr(comma), ",Plate,Hole,1,mm,\"Diameter=5.00\",\"\"\r");
    }
    // Compares the times as text: both rows of a run carry the one time of their report.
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
        // The status belongs to the simulated host and not to the fixture, so it is set anew for
        // each case and put back to 0 after the loop, ahead of other tests in this program.
        sim::setPopulateStatus(c.populateStatus);
        open(testfiles::writeFile("bracket.prt", kModel), c.readFeatureTrees);
        plugin.runFeatureAutomation();
        // Both cases share one directory, so a file left by the first would also show in the
        // second.
        EXPECT_EQ(entries(), 0u);
    }
    sim::setPopulateStatus(0);
}

}  // namespace
