#include <gtest/gtest.h>

#include <qrx/GUID.h>

namespace {

TEST(GUID, RegistryTextRoundTrips) {
    for (const wchar_t* text :
         {L"{5593F712-5883-4D06-9288-F94F64B2C7D8}", L"{4970FD29-4DA4-4B09-BFAC-A60C343CFD15}",
          L"{00000000-0000-0000-0000-000000000001}"}) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(text)));
        qrx::GUID g(text);
        EXPECT_EQ(g.toString(), text);
        EXPECT_EQ(qrx::GUID(g.toString().c_str()), g);
        qrx::GUID copy = g;
        EXPECT_EQ(copy, g);
    }
}

TEST(GUID, LowerCaseHexReadsAsTheSameGuid) {
    EXPECT_EQ(qrx::GUID(L"{c05ee645-4a50-4a7c-b673-a12909108705}").toString(),
              L"{C05EE645-4A50-4A7C-B673-A12909108705}");
}

TEST(GUID, MalformedTextGivesTheNullGuid) {
    for (const wchar_t* text :
         {L"", L"5593F712-5883-4D06-9288-F94F64B2C7D8", L"{5593F712-5883-4D06-9288-F94F64B2C7D}",
          L"{5593F712-5883-4D06-9288-F94F64B2C7D8}x", L"{5593G712-5883-4D06-9288-F94F64B2C7D8}"}) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(text)));
        EXPECT_EQ(qrx::GUID(text), qrx::GUID());
    }
    EXPECT_EQ(qrx::GUID(nullptr), qrx::GUID());
}

}  // namespace
