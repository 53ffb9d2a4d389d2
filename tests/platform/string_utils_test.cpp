#include <gtest/gtest.h>

#include <cstring>

#include <hps.h>
#include <qrxsgutils/StringUtils.h>
#include <utf.h>

namespace {

using qrxsgutils::StringUtils;

TEST(StringUtils, ConvertWidensUtf8AndBack) {
    EXPECT_EQ(StringUtils::convert("6.5.0.479"), L"6.5.0.479");
    EXPECT_EQ(StringUtils::convert("\xE6\xA9\x9F\xE8\x83\xBD"), L"機能");
    EXPECT_EQ(StringUtils::convert(std::wstring(L"Größe 😀")),
              "Gr\xC3\xB6\xC3\x9F"
              "e \xF0\x9F\x98\x80");
    EXPECT_EQ(StringUtils::convert(static_cast<const char*>(nullptr)), L"");
    // Malformed bytes become the replacement character, never a crash.
    EXPECT_EQ(StringUtils::convert("a\xFF"
                                   "b\xE6"),
              L"a\uFFFDb\uFFFD");
}

// A file name is bytes: those that are not UTF-8 travel as code points of their own
// (U+DC80..U+DCFF, which no text holds) and come back as they were, through every conversion
// to UTF-8 that a path takes to the file system.
TEST(FileNames, KeepTheirBytesThroughWideText) {
    struct Case {
        const char* bytes;
        std::wstring wide;
    };
    const Case cases[] = {
        {"Mod\xE8le.json", L"Mod\xDCE8le.json"},            // Latin-1
        {"\xFF\xFE\x80", L"\xDCFF\xDCFE\xDC80"},            // never in UTF-8
        {"\xC0\xAF", L"\xDCC0\xDCAF"},                      // overlong
        {"a\xED\xA0\x80", L"a\xDCED\xDCA0\xDC80"},          // an encoded surrogate
        {"\xF4\x90\x80\x80", L"\xDCF4\xDC90\xDC80\xDC80"},  // beyond U+10FFFF
        {"x\xE6\x97", L"x\xDCE6\xDC97"},                    // cut short
        {"\xC3\xA9\xE9", L"\u00E9\xDCE9"},                  // UTF-8 beside Latin-1
        {"\xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80", L"été 😀"},   // UTF-8 as it was
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.bytes);
        std::wstring const wide = qrxplat::fromFileName(c.bytes, std::strlen(c.bytes));
        EXPECT_EQ(wide, c.wide);
        EXPECT_EQ(StringUtils::convert(wide), c.bytes);
        EXPECT_STREQ(HPS::UTF8(wide).GetBytes(), c.bytes);
    }
}

// Text keeps its conversions: malformed bytes become U+FFFD (above), and a lone surrogate that
// stands for no byte becomes U+FFFD on the way to UTF-8, as before.
TEST(StringUtils, LoneSurrogatesOutsideTheEscapesBecomeTheReplacementCharacter) {
    for (wchar_t lone : {0xD800, 0xDBFF, 0xDC00, 0xDC7F, 0xDD00, 0xDFFF}) {
        SCOPED_TRACE(static_cast<int>(lone));
        EXPECT_EQ(StringUtils::convert(std::wstring(1, lone)), "\xEF\xBF\xBD");
    }
    // A pair, should one arrive in wide text, is one code point, also with an escape's value.
    EXPECT_EQ(StringUtils::convert(std::wstring{wchar_t(0xD83D), wchar_t(0xDE00)}),
              "\xF0\x9F\x98\x80");
    EXPECT_EQ(StringUtils::convert(std::wstring{wchar_t(0xD800), wchar_t(0xDC80)}),
              "\xF0\x90\x82\x80");
}

TEST(StringUtils, TokenizeDropsEmptyPieces) {
    using V = std::vector<std::wstring>;
    EXPECT_EQ(StringUtils::tokenize(L"1,22,333", L","), (V{L"1", L"22", L"333"}));
    EXPECT_EQ(StringUtils::tokenize(L",,1,,2,", L","), (V{L"1", L"2"}));
    EXPECT_EQ(StringUtils::tokenize(L"a;b,c", L",;"), (V{L"a", L"b", L"c"}));
    EXPECT_EQ(StringUtils::tokenize(L"", L","), V{});
}

TEST(HpsUtf8, MatchesStringUtils) {
    HPS::UTF8 u(L"C:\\Modèles\\ßäö.fbx");
    EXPECT_EQ(std::string(u.GetBytes()),
              StringUtils::convert(std::wstring(L"C:\\Modèles\\ßäö.fbx")));
}

TEST(HpsIOException, IsCaughtAsItsKitType) {
    try {
        throw HPS::IOException("disk full");
    } catch (HPS::Exception const& e) {
        EXPECT_STREQ(e.what(), "disk full");
    }
}

}  // namespace
