#include <gtest/gtest.h>

#include <hps.h>
#include <qrxsgutils/StringUtils.h>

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
