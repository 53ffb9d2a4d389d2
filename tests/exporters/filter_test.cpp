/*
 * Checks the file filter text of three exporters against one table of expected texts. Each test
 * runs once per exporter and calls fileFilter with a buffer that fits exactly, is too small or has
 * size zero, then once for each listed UI language. Buffers are filled with '#' where the test
 * must tell untouched characters from written ones.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cwchar>
#include <functional>
#include <memory>
#include <vector>

#include <Jtwriter.h>
#include <Polyexport.h>
#include <Satwriter.h>
#include <sim/sim.h>

namespace {

struct FilterCase {
    const char* plugin;
    std::function<std::unique_ptr<qrxexp::IExporter>()> make;
    const wchar_t* text;
    // For example, sat;*.sab,ACIS has 14 characters, so it needs 15.
    unsigned needed;  // wide characters, terminator included
    std::vector<LANGID> languages;
};

void PrintTo(FilterCase const& c, std::ostream* out) {
    *out << c.plugin;
}

class ExporterFilter : public ::testing::TestWithParam<FilterCase> {
  protected:
    // The parameter is set before the fixture is built, so it can be read here; each test gets a
    // new exporter.
    std::unique_ptr<qrxexp::IExporter> exporter = GetParam().make();
};

TEST_P(ExporterFilter, ExactBufferGetsTheWholeText) {
    FilterCase const& c = GetParam();
    // Guards the table itself: with a wrong number the buffer tests would check the wrong
    // boundary.
    ASSERT_EQ(std::wcslen(c.text) + 1, c.needed);
    // On the heap and no larger than asked, so the sanitizer sees any write past it.
    std::vector<wchar_t> buffer(c.needed, L'#');
    exporter->fileFilter(buffer.data(), c.needed);
    EXPECT_STREQ(buffer.data(), c.text);
}

TEST_P(ExporterFilter, TooSmallBufferGetsAnEmptyTextAndNothingBeyondItsSize) {
    FilterCase const& c = GetParam();
    // One short of enough, and room for the terminator alone. For jt,JT these are sizes 5 and 1 in
    // a buffer of 10, whose last characters must stay '#'.
    for (unsigned size : {c.needed - 1, 1u}) {
        SCOPED_TRACE(size);
        std::vector<wchar_t> buffer(c.needed + 4, L'#');
        exporter->fileFilter(buffer.data(), size);
        EXPECT_EQ(buffer[0], L'\0');
        for (size_t i = size; i < buffer.size(); ++i)
            ASSERT_EQ(buffer[i], L'#') << "written at " << i;
    }
}

TEST_P(ExporterFilter, SizeZeroWritesNothing) {
    wchar_t buffer[2] = {L'#', L'#'};
    exporter->fileFilter(buffer, 0);
    EXPECT_EQ(buffer[0], L'#');
    // With size zero a null buffer must be accepted as well.
    exporter->fileFilter(nullptr, 0);
}

TEST_P(ExporterFilter, SameTextInEveryLanguageOfTheTable) {
    FilterCase const& c = GetParam();
    for (LANGID language : c.languages) {
        SCOPED_TRACE(language);
        // The language is process-wide state, and the last one stays set after the loop; the reset
        // before the next test puts the start state back.
        sim::setUiLanguage(language);
        std::vector<wchar_t> buffer(c.needed);
        exporter->fileFilter(buffer.data(), c.needed);
        EXPECT_STREQ(buffer.data(), c.text);
    }
}

template <typename T>
std::unique_ptr<qrxexp::IExporter> make() {
    return std::make_unique<T>();
}

INSTANTIATE_TEST_SUITE_P(
    Exporters, ExporterFilter,
    ::testing::Values(
        FilterCase{"polyexport",
                   make<Polyexport>,
                   L"obj,Wavefront Obj,u3d,U3D,fbx,FBX,gltf;*.glb,GLTF,vrml;*.wrl,VRML",
                   66,
                   {1031, 1033, 1034, 1036, 1041, 1042, 1046, 2052}},
        FilterCase{"jtwriter",
                   make<Jtwriter>,
                   L"jt,JT",
                   6,
                   // no Brazilian Portuguese table: English stands in
                   {1031, 1033, 1034, 1036, 1041, 1042, 2052, 1046}},
        FilterCase{"satwriter",
                   make<Satwriter>,
                   L"sat;*.sab,ACIS",
                   15,
                   {1031, 1033, 1034, 1036, 1041, 1042, 1046, 2052}}),
    [](auto const& p) { return std::string(p.param.plugin); });

}  // namespace
