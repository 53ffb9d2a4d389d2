#include <gtest/gtest.h>

#include <cwchar>
#include <vector>

#include <Pkgreader.h>
#include <qrximp/CADImporterDoc.h>

#include "translator_support.h"

namespace {

const wchar_t* const kDescription = L"OneSpace Designer Files";
const wchar_t* const kGroups = L"100,*.pkg;,Legacy File Formats,104,*.pkg;,All Supported Files";

class PkgreaderFilter : public ::testing::Test {
  protected:
    // Both buffers on the heap and of the given size plus a guard, so that a write past
    // `size` shows.
    void fill(unsigned size) {
        description.assign(size + 4, L'#');
        groups.assign(size + 4, L'#');
        importer.fileFilter(description.data(), size, groups.data());
        for (size_t i = size; i < size + 4; ++i) {
            ASSERT_EQ(description[i], L'#') << "written at " << i;
            ASSERT_EQ(groups[i], L'#') << "written at " << i;
        }
    }

    Pkgreader importer;
    std::vector<wchar_t> description;
    std::vector<wchar_t> groups;
};

TEST_F(PkgreaderFilter, SixtyTwoHoldsBothTexts) {
    ASSERT_EQ(std::wcslen(kGroups), 61u);
    fill(62);
    EXPECT_STREQ(description.data(), kDescription);
    EXPECT_STREQ(groups.data(), kGroups);
}

TEST_F(PkgreaderFilter, SmallerSizesEmptyWhatDoesNotFit) {
    struct {
        unsigned size;
        const wchar_t* description;
        const wchar_t* groups;
    } const cases[] = {
        {61, kDescription, L""}, {24, kDescription, L""}, {23, L"", L""}, {1, L"", L""}};
    for (auto const& c : cases) {
        SCOPED_TRACE(c.size);
        fill(c.size);
        EXPECT_STREQ(description.data(), c.description);
        EXPECT_STREQ(groups.data(), c.groups);
    }
}

TEST_F(PkgreaderFilter, SizeZeroWritesNothing) {
    fill(0);
    EXPECT_EQ(description[0], L'#');
    EXPECT_EQ(groups[0], L'#');
    importer.fileFilter(nullptr, 0, nullptr);
}

TEST(PkgreaderDocument, NewDocumentForEveryPathAndCall) {
    Pkgreader importer;
    auto handle = std::make_shared<int>(0);
    for (const wchar_t* path : {L"C:\\data\\bracket.pkg", L"C:\\data\\bracket.step",
                                L"/data/Träger 支架.SDAC", L"C:\\data\\bracket"}) {
        SCOPED_TRACE(translators::caseName(qrxsgutils::StringUtils::convert(path)));
        auto first = importer.createDocument(handle, path);
        auto second = importer.createDocument(handle, path);
        ASSERT_NE(first, nullptr);
        EXPECT_NE(first, second);
        auto* cad = dynamic_cast<qrximp::CADImporterDoc*>(first.get());
        ASSERT_NE(cad, nullptr);
        EXPECT_EQ(cad->getPath(), path);
        // The document reads nothing until the host loads it.
        EXPECT_TRUE(cad->GetCADModel().Empty());
        EXPECT_EQ(first.use_count(), 1);
    }
    EXPECT_EQ(handle.use_count(), 1);
}

TEST(PkgreaderDocument, NullPathGivesADocumentWithAnEmptyPath) {
    Pkgreader importer;
    auto document = importer.createDocument(nullptr, nullptr);
    auto* cad = dynamic_cast<qrximp::CADImporterDoc*>(document.get());
    ASSERT_NE(cad, nullptr);
    EXPECT_EQ(cad->getPath(), L"");
}

TEST(PkgreaderPlugin, DelegateOperationWithoutADelegateIsNotDone) {
    Pkgreader importer;
    int data = 5;
    EXPECT_EQ(importer.delegateOperation(1, &data), -1);
    EXPECT_EQ(importer.delegateOperation(0, nullptr), -1);
    EXPECT_EQ(data, 5);
}

TEST(PkgreaderPlugin, PreferencesAreNoneAndTheStoreIsUntouched) {
    Pkgreader importer;
    auto store = std::make_shared<translators::CountingStore>();
    EXPECT_EQ(importer.loadPreferences(store), nullptr);
    EXPECT_EQ(importer.loadPreferences(nullptr), nullptr);
    importer.savePreferences(store, std::make_shared<qrx::Preferences>());
    EXPECT_EQ(store->uses, 0);
}

}  // namespace
