#include <gtest/gtest.h>

#include <qrxsgutils/ResourceLoader.h>
#include <sim/sim.h>

namespace {

using qrxsgutils::ResourceLoader;

const std::wstring kModule = L"featurebrowser.dll";

struct LanguageCase {
    LANGID language;
    const wchar_t* settings;        // string 166
    const wchar_t* importFeatures;  // string 144
};

class FeaturebrowserStrings : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(FeaturebrowserStrings, TextsFollowTheUiLanguage) {
    LanguageCase const& c = GetParam();
    sim::setUiLanguage(c.language);
    EXPECT_EQ(ResourceLoader::getString(kModule, 166), c.settings);
    EXPECT_EQ(ResourceLoader::getString(kModule, 144), c.importFeatures);
    // English whatever the UI language; section and key unchanged in every language.
    EXPECT_EQ(ResourceLoader::getEngString(kModule, 166), L"Settings");
    EXPECT_EQ(ResourceLoader::getString(kModule, 142), L"Import");
    EXPECT_EQ(ResourceLoader::getString(kModule, 143), L"Read Feature Trees");
    // 101 exists in English only: every language falls back to it.
    EXPECT_EQ(ResourceLoader::getString(kModule, 101), L"Feature");
}

INSTANTIATE_TEST_SUITE_P(
    Languages, FeaturebrowserStrings,
    ::testing::Values(LanguageCase{1031, L"Einstellungen", L"Funktionen importieren"},
                      LanguageCase{1033, L"Settings", L"Import Features"},
                      LanguageCase{1034, L"Configuración", L"Funciones de importación"},
                      LanguageCase{1036, L"Paramètres", L"Importer des fonctionnalités"},
                      LanguageCase{1041, L"設定", L"機能のインポート"},
                      LanguageCase{1042, L"설정", L"기능 가져오기"},
                      LanguageCase{1046, L"Configurações", L"Recursos de importação"},
                      LanguageCase{2052, L"设置", L"導入特徵"}),
    [](auto const& c) { return std::to_string(c.param.language); });

TEST(ResourceLoader, UnknownModuleOrIdGivesAnEmptyText) {
    EXPECT_EQ(ResourceLoader::getString(L"nosuch.dll", 101), L"");
    EXPECT_EQ(ResourceLoader::getEngString(L"nosuch.dll", 101), L"");
    EXPECT_EQ(ResourceLoader::getString(kModule, 9999), L"");
    sim::setUiLanguage(1031);
    EXPECT_EQ(ResourceLoader::getString(kModule, 9999), L"");
}

TEST(ResourceLoader, ModuleNamesIgnoreCase) {
    EXPECT_EQ(ResourceLoader::getEngString(L"FeatureBrowser.DLL", 112), L"Features");
}

TEST(ResourceLoader, UnknownLanguageFallsBackToEnglish) {
    sim::setUiLanguage(1049);
    EXPECT_EQ(ResourceLoader::getString(kModule, 112), L"Features");
}

TEST(ResourceLoader, ImagesFollowTheDisplayScale) {
    EXPECT_EQ(ResourceLoader::getImage(501, 502, 503, 504), 501);
    sim::setDisplayScale(150);
    EXPECT_EQ(ResourceLoader::getImage(501, 502, 503, 504), 503);
    sim::setDisplayScale(200);
    EXPECT_EQ(ResourceLoader::getImage(501, 502, 503, 504), 504);
}

}  // namespace
