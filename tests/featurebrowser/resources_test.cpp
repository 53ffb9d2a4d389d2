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

namespace {

void* featurebrowserModule() {
    return qrxres::moduleHandle(L"featurebrowser.dll");
}

// Template 145 in dialog units, as the report window's table gives it; its copies 146-152.
TEST(FeaturebrowserDialogs, ReportWindowTemplateAndItsLanguageCopies) {
    struct Control {
        int id;
        const wchar_t* cls;
        unsigned long style;
        short x, y, cx, cy;
    };
    const Control expected[] = {
        {153, L"Static", 0x40000000UL | 0x7UL | 0x1000UL, 11, 11, 385,
         172},  // hidden, sunken frame
        {156, L"Static", 0x50020000UL, 10, 194, 261, 16},
        {155, L"Button", 0x50010001UL, 293, 191, 47, 14},
        {162, L"Button", 0x50010001UL, 348, 191, 50, 14},
    };
    const unsigned languages[] = {1033, 1031, 1041, 1042, 2052, 1036, 1034, 1046};
    for (unsigned id = 145; id <= 152; ++id) {
        SCOPED_TRACE(id);
        qrxres::DialogTemplate const* d = qrxres::findDialog(featurebrowserModule(), id);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->language, languages[id - 145]);
        // DS_SETFONT | DS_FIXEDSYS | WS_CHILD | WS_CLIPCHILDREN | WS_SYSMENU, no caption.
        EXPECT_EQ(d->style, 0x42080048UL);
        EXPECT_EQ(d->x, 10);
        EXPECT_EQ(d->y, 0);
        EXPECT_EQ(d->cx, 409);
        EXPECT_EQ(d->cy, 213);
        EXPECT_STREQ(d->fontName, L"MS Shell Dlg");
        EXPECT_EQ(d->pointSize, 8);
        ASSERT_EQ(d->controlCount, 4u);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(d->controls[i].id, expected[i].id);
            EXPECT_STREQ(d->controls[i].windowClass, expected[i].cls);
            EXPECT_EQ(d->controls[i].style, expected[i].style);
            EXPECT_EQ(d->controls[i].x, expected[i].x);
            EXPECT_EQ(d->controls[i].y, expected[i].y);
            EXPECT_EQ(d->controls[i].cx, expected[i].cx);
            EXPECT_EQ(d->controls[i].cy, expected[i].cy);
        }
        bool german = id == 146;
        EXPECT_STREQ(d->controls[2].text, german ? L"Kopieren" : L"Copy");
        EXPECT_STREQ(d->controls[3].text, german ? L"Schließen" : L"Close");
    }
    EXPECT_EQ(qrxres::findDialog(featurebrowserModule(), 153), nullptr);
}

TEST(FeaturebrowserImages, IconAndPaneImagesAtTheirScales) {
    qrxres::BinaryResource const* icon = qrxres::findBinary(featurebrowserModule(), L"ICON", 141);
    ASSERT_NE(icon, nullptr);
    EXPECT_GE(icon->size, 6u + 16u);
    const int sizes[] = {16, 20, 24, 32, 32, 40, 48, 64};
    for (unsigned id = 501; id <= 508; ++id) {
        SCOPED_TRACE(id);
        qrxres::BinaryResource const* png = qrxres::findBinary(featurebrowserModule(), L"PNG", id);
        ASSERT_NE(png, nullptr);
        ASSERT_GE(png->size, 24u);
        // The width and height from the PNG header.
        auto be32 = [&](size_t at) {
            return (png->data[at] << 24) | (png->data[at + 1] << 16) | (png->data[at + 2] << 8) |
                   png->data[at + 3];
        };
        EXPECT_EQ(be32(16), sizes[id - 501]);
        EXPECT_EQ(be32(20), sizes[id - 501]);
    }
}

}  // namespace
