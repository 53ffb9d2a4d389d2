/*
 * Checks resource lookup by module, type and id, the icon and PNG loading that rests on it, and
 * the clipboard's rules. The resource tests share one sample module, platform_test.dll, and count
 * on its dialogs 300 and 301, icon group 7 and PNG 8 being registered. One test adds a second
 * table and takes it out again, so that later lookups see the sample module alone. The clipboard
 * is state shared by the whole process, so its test has to run its calls in order and finishes
 * with a reset.
 */
#include <gtest/gtest.h>

#include <afxtoolbarimages.h>
#include <afxwin.h>
#include <resource_section.h>

#include <sim/bars.h>
#include <sim/sim.h>
#include <sim/windows.h>

#include "win32_internal.h"
#include "window_registry.h"

namespace {

HINSTANCE testModule() {
    return sim::moduleHandle(L"platform_test.dll");
}

TEST(Resources, ModuleHandlesAreStableAndIgnoreCase) {
    EXPECT_EQ(sim::moduleHandle(L"PLATFORM_TEST.DLL"), testModule());
    EXPECT_STREQ(qrxres::moduleName(testModule()), L"platform_test.dll");
    EXPECT_EQ(qrxres::moduleName(nullptr), nullptr);
    EXPECT_STREQ(qrxres::findString(L"platform_test.dll", 1033, 1), L"sample");
}

TEST(Resources, DialogTemplatesKeepTheScriptsUnits) {
    qrxres::DialogTemplate const* d = qrxres::findDialog(testModule(), 300);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->language, 1033u);
    EXPECT_EQ(d->style, static_cast<unsigned long>(WS_CHILD | 0x40));  // DS_SETFONT
    EXPECT_STREQ(d->fontName, L"MS Shell Dlg");
    EXPECT_EQ(d->pointSize, 8);
    // Fatal on a mismatch, because the next check reads the last of the three controls by index.
    ASSERT_EQ(d->controlCount, 3u);
    EXPECT_EQ(d->controls[2].cx, 20);
    // Dialog 301 exists but names no font, and that reads as a null pointer, not as an empty
    // string.
    EXPECT_EQ(qrxres::findDialog(testModule(), 301)->fontName, nullptr);
    EXPECT_EQ(qrxres::findDialog(testModule(), 1), nullptr);
    EXPECT_EQ(qrxres::findDialog(nullptr, 300), nullptr);
}

// The search of the resource chain: the module's own template first, else the most recently
// loaded library's.
TEST(Resources, TemplatesAreTheModulesOwnFirstThenTheNewestLibrarys) {
    // The search hands back the address of this very entry (see &dialogs[0] below), so the arrays
    // need static storage to outlive the registration.
    static const qrxres::DialogTemplate dialogs[] = {
        {1033, 300, WS_POPUP, 0, 0, 0, 10, 10, L"other", nullptr, 0, nullptr, 0}};
    static const qrxres::StringTable other = {L"other.dll", nullptr, 0, dialogs, 1, nullptr, 0};
    qrxres::registerTable(&other);
    qrxres::DialogTemplate const* own = qrxres::findDialog(testModule(), 300);
    EXPECT_EQ(qrxres::findDialogAnywhere(testModule(), 300), own);
    // Id 300 exists in both tables. Without a module to search first, the one registered last
    // answers.
    EXPECT_EQ(qrxres::findDialogAnywhere(nullptr, 300), &dialogs[0]);
    // other.dll holds only dialog 300, so the search for 301 passes on to the sample module.
    EXPECT_EQ(qrxres::findDialogAnywhere(sim::moduleHandle(L"other.dll"), 301),
              qrxres::findDialog(testModule(), 301));
    // Left registered, this table would go on answering id 300 for a null module in the tests that
    // follow.
    qrxres::unregisterTable(&other);
    EXPECT_FALSE(qrxres::isLoaded(L"other.dll"));
    EXPECT_EQ(qrxres::findDialogAnywhere(nullptr, 300), own);
}

TEST(Resources, IconGroupsLoadByIdWithTheirImageSizes) {
    HICON icon = LoadIconW(testModule(), MAKEINTRESOURCEW(7));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(LoadIconW(testModule(), MAKEINTRESOURCEW(7)), icon);  // shared, like LoadIcon's
    qrxplat::IconInfo info;
    ASSERT_TRUE(qrxplat::iconInfo(icon, &info));
    EXPECT_EQ(info.id, 7u);
    EXPECT_EQ(info.sizes, (std::vector<int>{16, 32, 48}));
    EXPECT_EQ(LoadIconW(testModule(), MAKEINTRESOURCEW(8)), nullptr);  // a PNG, not an icon
    EXPECT_EQ(LoadIconW(nullptr, MAKEINTRESOURCEW(7)), nullptr);
    EXPECT_EQ(LoadIconW(testModule(), L"named"), nullptr);

    CWnd w;
    ASSERT_TRUE(w.CreateEx(0, nullptr, L"", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0));
    // SetIcon answers the icon that was there before, and a new window has none. Big and small
    // icons are separate slots, so the small one stays empty below.
    EXPECT_EQ(w.SetIcon(icon, TRUE), nullptr);
    EXPECT_EQ(qrxplat::windowIcon(w.GetSafeHwnd(), ICON_BIG), icon);
    EXPECT_EQ(qrxplat::windowIcon(w.GetSafeHwnd(), ICON_SMALL), nullptr);
    EXPECT_EQ(sim::windowIconId(w.GetSafeHwnd(), ICON_BIG), 7u);
}

TEST(Resources, PngResourcesAreTheFilesBytes) {
    qrxres::BinaryResource const* png = qrxres::findBinary(testModule(), L"PNG", 8);
    ASSERT_NE(png, nullptr);
    int w = 0;
    int h = 0;
    ASSERT_TRUE(qrxplat::pngSize(png->data, png->size, &w, &h));
    EXPECT_EQ(w, 20);
    EXPECT_EQ(h, 20);
    // A PNG opens with an 8-byte signature and keeps its width and height at bytes 16 to 23, so a
    // 10-byte piece cannot give a size.
    EXPECT_FALSE(qrxplat::pngSize(png->data, 10, &w, &h));
    // Type and id together make the key: 7 is an icon group and is not found as a PNG.
    EXPECT_EQ(qrxres::findBinary(testModule(), L"PNG", 7), nullptr);
    EXPECT_EQ(qrxres::findBinary(testModule(), nullptr, 8), nullptr);
    EXPECT_EQ(qrxres::findBinary(testModule(), L"png", 8), png);  // types ignore case

    // A PNG image holds one bitmap, whatever it loaded before, and deletes it when it goes.
    int before = sim::liveBitmaps();
    {
        // The inner scope runs the destructor before the last count. Both counts are relative to
        // the number of bitmaps alive at the start.
        CPngImage image;
        EXPECT_TRUE(image.Load(8, testModule()));
        EXPECT_TRUE(image.Load(8, testModule()));
        EXPECT_FALSE(image.Load(7, testModule()));  // an icon, not a PNG: the image stays
        EXPECT_EQ(sim::liveBitmaps(), before + 1);
        EXPECT_NE(static_cast<HBITMAP>(image), nullptr);
    }
    EXPECT_EQ(sim::liveBitmaps(), before);
}

TEST(Clipboard, FollowsWindowsOpenEmptySetCloseRules) {
    EXPECT_FALSE(qrxplat::setClipboardText(L"x"));  // not open
    EXPECT_FALSE(qrxplat::emptyClipboard());
    ASSERT_TRUE(qrxplat::openClipboard(nullptr));
    EXPECT_FALSE(qrxplat::openClipboard(nullptr));  // open already
    EXPECT_TRUE(qrxplat::emptyClipboard());
    EXPECT_TRUE(qrxplat::setClipboardText(L"a\tb\r\n"));
    EXPECT_TRUE(sim::clipboardOpen());
    EXPECT_TRUE(qrxplat::closeClipboard());
    EXPECT_FALSE(qrxplat::closeClipboard());
    EXPECT_EQ(sim::clipboardText(), L"a\tb\r\n");
    ASSERT_TRUE(qrxplat::openClipboard(nullptr));
    EXPECT_TRUE(qrxplat::emptyClipboard());
    qrxplat::closeClipboard();
    EXPECT_FALSE(sim::clipboardHasText());
    // Leaves the clipboard open and holding text, so that the reset has both to undo.
    qrxplat::openClipboard(nullptr);
    qrxplat::setClipboardText(L"left");
    sim::reset();
    EXPECT_FALSE(sim::clipboardOpen());
    EXPECT_EQ(sim::clipboardText(), L"");
}

}  // namespace
