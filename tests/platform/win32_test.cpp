/*
 * Checks the bounded string functions, the compare that ignores case, the conversion to multibyte
 * text, and the recording of message boxes and debug output. The buffer tests fill their memory
 * with a guard character first, so that a write past the stated size shows. Conversion depends on
 * the C locale, so those tests set one before they call it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <sim/sim.h>
#include <windows.h>

#include "scoped_locale.h"

namespace {

constexpr wchar_t kGuard = L'#';

TEST(WcscpyS, BufferThatFitsExactlyGetsTheWholeText) {
    // One element more than the size passed: five characters and the terminator fill 6, and buf[6]
    // must keep the guard.
    wchar_t buf[7];
    std::wmemset(buf, kGuard, 7);
    EXPECT_EQ(wcscpy_s(buf, 6, L"jt,JT"), 0);
    EXPECT_STREQ(buf, L"jt,JT");
    EXPECT_EQ(buf[6], kGuard);
}

TEST(WcscpyS, OneTooSmallGetsAnEmptyString) {
    wchar_t buf[6];
    std::wmemset(buf, kGuard, 6);
    // The text needs 6 elements and gets 5. It is not cut to fit: the buffer is emptied and the
    // call fails.
    EXPECT_EQ(wcscpy_s(buf, 5, L"jt,JT"), ERANGE);
    EXPECT_EQ(buf[0], L'\0');
    EXPECT_EQ(buf[5], kGuard);
}

TEST(WcscpyS, SizeZeroOrNullWritesNothing) {
    wchar_t buf[2] = {kGuard, kGuard};
    EXPECT_EQ(wcscpy_s(buf, 0, L"x"), EINVAL);
    EXPECT_EQ(buf[0], kGuard);
    EXPECT_EQ(wcscpy_s(nullptr, 4, L"x"), EINVAL);
    // With a usable buffer a null source still empties it, whereas size zero above left it
    // untouched.
    EXPECT_EQ(wcscpy_s(buf, 2, nullptr), EINVAL);
    EXPECT_EQ(buf[0], L'\0');
}

TEST(Wcsicmp, IgnoresCaseOfEveryScript) {
    EXPECT_EQ(_wcsicmp(L".OBJ", L".obj"), 0);
    EXPECT_EQ(_wcsicmp(L".SdAc", L".sdac"), 0);
    EXPECT_EQ(_wcsicmp(L"ÄRGER", L"ärger"), 0);
    EXPECT_LT(_wcsicmp(L".jt", L".jt95"), 0);
    EXPECT_GT(_wcsicmp(L".stl", L".obj"), 0);
}

TEST(SnprintfS, TruncateCutsToFit) {
    char buf[8];
    std::memset(buf, '#', sizeof buf);
    EXPECT_EQ(_snprintf_s(buf, _TRUNCATE, "%s", "123456789"), -1);
    EXPECT_STREQ(buf, "1234567");
}

TEST(WcstombsS, ConvertsToUtf8WithinTheBufferUnderAUtf8Locale) {
    testsupport::ScopedLocale utf8("C.UTF-8");
    ASSERT_TRUE(utf8.set());
    char buf[8];
    size_t n = 0;
    // The count is in bytes and includes the terminator: M, a, two bytes for ß and the zero make
    // 5.
    EXPECT_EQ(wcstombs_s(&n, buf, sizeof buf, L"Maß", _TRUNCATE), 0);
    EXPECT_STREQ(buf, "Ma\xC3\x9F");
    EXPECT_EQ(n, 5u);
    // Too long without _TRUNCATE: an empty string.
    EXPECT_EQ(wcstombs_s(&n, buf, sizeof buf, L"12345678", sizeof buf), ERANGE);
    EXPECT_STREQ(buf, "");
    // A count of bytes limits the conversion.
    EXPECT_EQ(wcstombs_s(&n, buf, sizeof buf, L"12345678", 3), 0);
    EXPECT_STREQ(buf, "123");
    // With _TRUNCATE: cut, never inside a character.
    EXPECT_EQ(wcstombs_s(&n, buf, 4, L"aßc", _TRUNCATE), STRUNCATE);
    EXPECT_STREQ(buf, "a\xC3\x9F");
    // After a and the terminator one byte is left, too little for the two of ß, so it is dropped
    // whole.
    EXPECT_EQ(wcstombs_s(&n, buf, 3, L"aßc", _TRUNCATE), STRUNCATE);
    EXPECT_STREQ(buf, "a");
}

TEST(WcstombsS, OutsideAsciiFailsInTheCLocale) {
    testsupport::ScopedLocale c("C");
    char buf[8];
    std::memset(buf, '#', sizeof buf);
    size_t n = 7;
    EXPECT_EQ(wcstombs_s(&n, buf, sizeof buf, L"abc", _TRUNCATE), 0);
    EXPECT_STREQ(buf, "abc");
    EXPECT_EQ(wcstombs_s(&n, buf, sizeof buf, L"Maß", _TRUNCATE), EILSEQ);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(n, 0u);
    // Even without a buffer to write to, a character the locale cannot express is an error.
    EXPECT_EQ(wcstombs_s(&n, nullptr, 0, L"\u00e9", _TRUNCATE), EILSEQ);
}

TEST(MessageBox, IsRecordedAndAnswersTheScriptedAnswer) {
    // An arbitrary value that is only recorded and compared.
    HWND owner = reinterpret_cast<HWND>(0x10);
    EXPECT_EQ(MessageBoxW(owner, L"Text", L"Caption", MB_OK | MB_ICONINFORMATION), IDOK);
    sim::setMessageBoxAnswer(IDCANCEL);
    EXPECT_EQ(MessageBoxA(nullptr, "Fehler: \xC3\xBC", "A", MB_OK), IDCANCEL);
    auto boxes = sim::messageBoxes();
    // Exact counts hold only if the record was empty when the test began.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].owner, owner);
    EXPECT_EQ(boxes[0].text, L"Text");
    EXPECT_EQ(boxes[0].caption, L"Caption");
    EXPECT_EQ(boxes[0].style, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
    EXPECT_FALSE(boxes[0].defaultCaption);
    EXPECT_EQ(boxes[1].text, L"Fehler: ü");
    MessageBoxA(nullptr, "no caption", nullptr, MB_OK);
    EXPECT_TRUE(sim::messageBoxes().back().defaultCaption);
}

TEST(OutputDebugString, IsRecorded) {
    OutputDebugStringA("first");
    OutputDebugStringA("zweite \xC3\x9F");
    EXPECT_EQ(sim::debugOutput(), (std::vector<std::string>{"first", "zweite \xC3\x9F"}));
}

}  // namespace
