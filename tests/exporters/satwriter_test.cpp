/*
 * Drives Satwriter through exportFile and checks which ACIS form it asks the platform for and what
 * it answers when it cannot export. Each test passes a path built by the shared fixture, then
 * reads back what the simulated host recorded: export requests, files on disk and message boxes. A
 * successful export answers 0; a refusal or a failure answers -1. A message box belongs to the
 * refusal of compare results, so the tests of the other outcomes expect none.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <stdexcept>

#include <Satwriter.h>
#include <qrxsg/SCComprae.h>
#include <qrxsg/SCInfo.h>
#include <sim/exchange.h>
#include <sim/sim.h>
#include <windows.h>

#include "translator_support.h"
#include <schema_numbers.h>

namespace {

using translators::extensionName;
using translators::formatWritten;
using translators::wide;

using Options = std::vector<std::pair<std::string, std::string>>;

struct FormCase {
    const char* chosen;   // the name the user chose
    const char* written;  // the name of the file written
    bool binary;
};

// gtest finds this by argument-dependent lookup; without it a failing case would be printed as raw
// bytes, mostly pointers.
void PrintTo(FormCase const& c, std::ostream* out) {
    *out << c.chosen;
}

class SatwriterForms : public translators::ExportFixture,
                       public ::testing::TestWithParam<FormCase> {
  protected:
    Satwriter exporter;
};

TEST_P(SatwriterForms, ExtensionPicksTheForm) {
    FormCase const& c = GetParam();
    EXPECT_EQ(exporter.exportFile(wide(in(c.chosen)).c_str(), document, handle), 0);

    auto requests = sim::exportRequests();
    // An ASSERT, because the lines below index requests[0].
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].function, "ExportACIS");
    // The kit receives the corrected path, not the chosen one: a name ending in .SAB goes out as
    // .sab, and one ending in .step as .sat.
    EXPECT_EQ(requests[0].path, in(c.written));
    EXPECT_EQ(requests[0].model, modelPath);
    EXPECT_EQ(requests[0].kit, "ExportACISOptionsKit");
    EXPECT_TRUE(requests[0].defaultKit);
    // Text keeps the default kit's setting: SetBinary is made for binary only.
    EXPECT_EQ(requests[0].options, (c.binary ? Options{{"Binary", "true"}} : Options{}));
    // The content is checked besides the name, since text written under a .sab name would satisfy
    // the path check alone.
    EXPECT_EQ(formatWritten(in(c.written)), c.binary ? "ACIS binary (SAB)" : "ACIS text (SAT)");
    EXPECT_TRUE(sim::messageBoxes().empty());
}

// An unknown extension or none falls back to text with .sat. The last argument builds each test's
// name, which gtest requires to be unique and free of dots, spaces and other punctuation.
INSTANTIATE_TEST_SUITE_P(Extensions, SatwriterForms,
                         ::testing::Values(FormCase{"Körper 部品.SAB", "Körper 部品.sab", true},
                                           FormCase{"Körper 部品.sab", "Körper 部品.sab", true},
                                           FormCase{"Körper 部品.sat", "Körper 部品.sat", false},
                                           FormCase{"Körper 部品.SAT", "Körper 部品.sat", false},
                                           FormCase{"Körper 部品.step", "Körper 部品.sat", false},
                                           FormCase{"Körper 部品", "Körper 部品.sat", false}),
                         [](auto const& p) { return extensionName(p.param.chosen); });

class SatwriterExport : public translators::ExportFixture, public ::testing::Test {
  protected:
    Satwriter exporter;
};

TEST_F(SatwriterExport, CompareResultsAreRefusedWithAMessageInTheUiLanguage) {
    struct {
        LANGID language;
        const char* name;
        const wchar_t* text;
        const wchar_t* caption;
    } const cases[] = {
        {1033, "part.sat", L"This export format is not supported for compare results.",
         L"Format Not Supported"},
        {1033, "part.sab", L"This export format is not supported for compare results.",
         L"Format Not Supported"},
        {1031, "part.sab", L"Dieses Exportformat wird für Vergleichsergebnisse nicht unterstützt.",
         L"Format nicht unterstützt"},
        {1034, "part.sab",
         L"Este formato de exportación no es compatible para comparar resultados.",
         L"Formato no compatible"},
        {1036, "part.sat",
         L"Ce format d’exportation n’est pas pris en charge pour comparer les résultats.",
         L"Format non pris en charge"},
        {1041, "part.sat", L"このエクスポート形式は、比較結果ではサポートされていません。",
         L"サポートされていない形式"},
        {1042, "part.sab", L"이 내보내기 형식은 비교 결과에 대해 지원되지 않습니다.",
         L"지원되지 않는 형식"},
        {1046, "part.sat", L"Este formato de exportação não é suportado para comparar resultados.",
         L"Formato não suportado"},
        {2052, "part.sat", L"比较结果不支持此导出格式。", L"不支持的格式"}};
    // Set once before the loop: the document belongs to the fixture, and every case relies on it
    // still holding the compare result after sim::reset().
    document->setSchema(qrxplat::schema::kCompare, std::make_shared<qrxsg::SCComprae>());
    for (auto const& c : cases) {
        SCOPED_TRACE(std::to_string(c.language) + " " + c.name);
        // Drops the box recorded for the previous case; the count of exactly one below depends on
        // it.
        sim::reset();
        sim::setUiLanguage(c.language);
        EXPECT_EQ(exporter.exportFile(wide(in(c.name)).c_str(), document, handle), -1);
        // The refusal comes before the kit is asked, so there is neither a request nor a file.
        EXPECT_TRUE(sim::exportRequests().empty());
        EXPECT_FALSE(translators::exists(in(c.name)));
        auto boxes = sim::messageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].owner, nullptr);
        EXPECT_EQ(boxes[0].text, c.text);
        EXPECT_EQ(boxes[0].caption, c.caption);
        EXPECT_EQ(boxes[0].style, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
    }
}

TEST_F(SatwriterExport, AnotherSchemaUnderTheCompareNumberExports) {
    // The refusal goes by the type of the stored object and not by the schema number: an SCInfo
    // under kCompare exports as usual.
    document->setSchema(qrxplat::schema::kCompare, std::make_shared<qrxsg::SCInfo>(L"x.sat"));
    EXPECT_EQ(exporter.exportFile(wide(in("part.sat")).c_str(), document, handle), 0);
    EXPECT_EQ(sim::exportRequests().size(), 1u);
    EXPECT_TRUE(sim::messageBoxes().empty());
}

TEST_F(SatwriterExport, KitIOExceptionAnswersMinusOneWithoutABox) {
    for (const char* name : {"part.sat", "part.sab"}) {
        SCOPED_TRACE(name);
        // Arms a single export, so it has to be repeated for each name.
        sim::failNextExport("no licence");
        EXPECT_EQ(exporter.exportFile(wide(in(name)).c_str(), document, handle), -1);
        EXPECT_FALSE(translators::exists(in(name)));
    }
    EXPECT_TRUE(sim::messageBoxes().empty());
}

TEST_F(SatwriterExport, OtherExceptionsReachTheHost) {
    // A std::runtime_error is not turned into -1; it leaves exportFile unchanged.
    sim::throwOnNextExport(std::make_exception_ptr(std::runtime_error("kit fault")));
    EXPECT_THROW(exporter.exportFile(wide(in("part.sab")).c_str(), document, handle),
                 std::runtime_error);
}

TEST_F(SatwriterExport, NoPathNoDocumentOrAnEmptyModelAnswersMinusOne) {
    EXPECT_EQ(exporter.exportFile(nullptr, document, handle), -1);
    EXPECT_EQ(exporter.exportFile(wide(in("part.sat")).c_str(), nullptr, handle), -1);
    // Read before the next call, so it covers the null path and the null document only. For the
    // empty model the test checks the answer and the absent file, not whether the kit was asked.
    EXPECT_TRUE(sim::exportRequests().empty());
    EXPECT_EQ(exporter.exportFile(wide(in("part.sat")).c_str(), sim::makeDocument(), handle), -1);
    EXPECT_FALSE(translators::exists(in("part.sat")));
    EXPECT_TRUE(sim::messageBoxes().empty());
}

}  // namespace
