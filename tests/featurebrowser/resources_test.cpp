#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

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

// The translated texts that the ribbon, the tab and the settings show, in every language.
const LanguageCase kLanguages[] = {
    {1031, L"Einstellungen", L"Funktionen importieren", L"Werkzeuge", L"Merkmale"},
    {1033, L"Settings", L"Import Features", L"Tools", L"Features"},
    {1034, L"Configuración", L"Funciones de importación", L"Herramientas", L"Características"},
    {1036, L"Paramètres", L"Importer des fonctionnalités", L"Outils", L"Caractéristiques"},
    {1041, L"設定", L"機能のインポート", L"ツール", L"特徴"},
    {1042, L"설정", L"기능 가져오기", L"도구", L"특징"},
    {1046, L"Configurações", L"Recursos de importação", L"Ferramentas", L"Características"},
    {2052, L"设置", L"導入特徵", L"工具", L"特征"},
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

INSTANTIATE_TEST_SUITE_P(Languages, FeaturebrowserStrings, ::testing::ValuesIn(kLanguages),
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

// Every text of the table that is given as it must read: all English texts, and the
// translations of the texts that the ribbon, the tab and the settings show. Compared as one
// table, so that a typo in any entry, a missing one or one too many fails.
TEST(FeaturebrowserStringTable, HoldsExactlyTheGivenTexts) {
    using Key = std::pair<unsigned, unsigned>;  // language, id
    std::map<Key, std::wstring> expected = {
        {{1033, 101}, L"Feature"},
        {{1033, 102}, L"Tools"},
        {{1033, 112}, L"Features"},
        {{1033, 124}, L"Type"},
        {{1033, 125}, L"Count"},
        {{1033, 126}, L"Dimensions"},
        {{1033, 127}, L"Name"},
        {{1033, 128}, L"Extrude"},
        {{1033, 129}, L"Hole"},
        {{1033, 130}, L"Fillet"},
        {{1033, 131}, L"Chamfer"},
        {{1033, 132}, L"Component"},
        {{1033, 133},
         L"Features are identified by their definition, some features may not be identified."},
        {{1033, 134},
         L"Features were not imported for this file. To view geometry features, "
         L"enable Import Features in Settings"},
        {{1033, 135}, L"Revolve"},
        {{1033, 136}, L"View and highlight Geometry Features"},
        {{1033, 138},
         L"Quorvex could not identify features in this component. Features "
         L"identified are based on their definition. Some features may not be "
         L"identified."},
        {{1033, 139}, L"Quorvex identifies features in CATIA, NX, Creo and Solidworks files only."},
        {{1033, 140}, L"Tools"},
        {{1033, 142}, L"Import"},
        {{1033, 143}, L"Read Feature Trees"},
        {{1033, 144}, L"Import Features"},
        {{1033, 158}, L"Feature"},
        {{1033, 159}, L"Unit"},
        {{1033, 160}, L"Definition"},
        {{1033, 161}, L"Position"},
        {{1033, 163}, L"Copy"},
        {{1033, 164}, L"Close"},
        {{1033, 165}, L"Copy the selection to clipboard"},
        {{1033, 166}, L"Settings"},
    };
    for (LanguageCase const& t : kLanguages) {
        if (t.language == 1033)
            continue;  // English is given in full above
        expected[{t.language, 102}] = t.tools;
        expected[{t.language, 112}] = t.features;
        expected[{t.language, 144}] = t.importFeatures;
        expected[{t.language, 166}] = t.settings;
        // The settings section and key are the same in every language.
        expected[{t.language, 142}] = L"Import";
        expected[{t.language, 143}] = L"Read Feature Trees";
    }

    // What the table holds under those keys, and under every other id in English (the table's
    // English ids are exactly those given); read without the loader's fallback to English.
    std::map<Key, std::wstring> actual;
    auto read = [&actual](unsigned language, unsigned id) {
        if (const wchar_t* text = qrxres::findString(kModule.c_str(), language, id))
            actual[{language, id}] = text;
    };
    for (auto const& entry : expected)
        read(entry.first.first, entry.first.second);
    for (unsigned id = 0; id < 1000; ++id)
        read(1033, id);
    // The table's differences, one per line (the whole tables are too long to read).
    std::wstring differences;
    auto show = [](std::map<Key, std::wstring> const& table, Key const& key) {
        auto found = table.find(key);
        return found == table.end() ? std::wstring(L"(none)") : L"\"" + found->second + L"\"";
    };
    std::map<Key, std::wstring> all = expected;
    all.insert(actual.begin(), actual.end());
    for (auto const& entry : all)
        if (show(actual, entry.first) != show(expected, entry.first))
            differences += std::to_wstring(entry.first.first) + L"/" +
                           std::to_wstring(entry.first.second) + L": " + show(actual, entry.first) +
                           L", expected " + show(expected, entry.first) + L"\n";
    EXPECT_EQ(differences, L"");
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
