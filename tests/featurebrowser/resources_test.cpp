#include <gtest/gtest.h>

#include <qrxsgutils/ResourceLoader.h>
#include <resource_section.h>
#include <sim/sim.h>

namespace {

using qrxsgutils::ResourceLoader;

const std::wstring kModule = L"featurebrowser.dll";

struct LanguageCase {
    LANGID language;
    const wchar_t* settings;        // string 166
    const wchar_t* importFeatures;  // string 144
    const wchar_t* tools;           // string 102, the ribbon panel and category sought
    const wchar_t* features;        // string 112, the pane's caption and tab title
};

class FeaturebrowserStrings : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(FeaturebrowserStrings, TextsFollowTheUiLanguage) {
    LanguageCase const& c = GetParam();
    sim::setUiLanguage(c.language);
    EXPECT_EQ(ResourceLoader::getString(kModule, 166), c.settings);
    EXPECT_EQ(ResourceLoader::getString(kModule, 144), c.importFeatures);
    EXPECT_EQ(ResourceLoader::getString(kModule, 102), c.tools);
    EXPECT_EQ(ResourceLoader::getString(kModule, 112), c.features);
    // English whatever the UI language; section and key unchanged in every language.
    EXPECT_EQ(ResourceLoader::getEngString(kModule, 166), L"Settings");
    EXPECT_EQ(ResourceLoader::getString(kModule, 142), L"Import");
    EXPECT_EQ(ResourceLoader::getString(kModule, 143), L"Read Feature Trees");
    // 101 exists in English only: every language falls back to it.
    EXPECT_EQ(ResourceLoader::getString(kModule, 101), L"Feature");
}

INSTANTIATE_TEST_SUITE_P(
    Languages, FeaturebrowserStrings,
    ::testing::Values(LanguageCase{1031, L"Einstellungen", L"Funktionen importieren", L"Werkzeuge",
                                   L"Merkmale"},
                      LanguageCase{1033, L"Settings", L"Import Features", L"Tools", L"Features"},
                      LanguageCase{1034, L"Configuración", L"Funciones de importación",
                                   L"Herramientas", L"Características"},
                      LanguageCase{1036, L"Paramètres", L"Importer des fonctionnalités", L"Outils",
                                   L"Caractéristiques"},
                      LanguageCase{1041, L"設定", L"機能のインポート", L"ツール", L"特徴"},
                      LanguageCase{1042, L"설정", L"기능 가져오기", L"도구", L"특징"},
                      LanguageCase{1046, L"Configurações", L"Recursos de importação",
                                   L"Ferramentas", L"Características"},
                      LanguageCase{2052, L"设置", L"導入特徵", L"工具", L"特征"}),
    [](auto const& c) { return std::to_string(c.param.language); });

TEST(FeaturebrowserStringTable, EveryIdButTheFirstHasATextInEachLanguage) {
    // Looked up without the loader's English fallback, which would hide a missing text.
    const unsigned ids[] = {102, 112, 124, 125, 126, 127, 128, 129, 130, 131,
                            132, 133, 134, 135, 136, 138, 139, 140, 142, 143,
                            144, 158, 159, 160, 161, 163, 164, 165, 166};
    for (unsigned language : {1031u, 1033u, 1034u, 1036u, 1041u, 1042u, 1046u, 2052u}) {
        SCOPED_TRACE(language);
        for (unsigned id : ids) {
            const wchar_t* text = qrxres::findString(kModule.c_str(), language, id);
            EXPECT_TRUE(text && *text) << "string " << id;
        }
        EXPECT_EQ(qrxres::findString(kModule.c_str(), language, 101) != nullptr, language == 1033u);
    }
}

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
