#include <gtest/gtest.h>

#include <climits>

// Proves that the sanitizer build is instrumented: an overflow must end the process.
#ifdef QRX_SANITIZED
namespace {

int addOne(int v) {
    return v + 1;
}

TEST(SanitizerCanary, SignedOverflowIsFatal) {
    volatile int max = INT_MAX;
    EXPECT_DEATH(addOne(max), "signed integer overflow");
}

TEST(SanitizerCanary, HeapOverflowIsFatal) {
    EXPECT_DEATH(
        {
            volatile char* p = new char[4];
            p[4] = 1;
            delete[] p;
        },
        "heap-buffer-overflow");
}

}  // namespace
#endif
