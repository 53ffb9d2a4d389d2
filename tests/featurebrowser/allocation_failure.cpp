// The host's call for the plug-in's default preferences in a host short of memory. Every form
// of new and delete is replaced here, so this test has a program of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>

#include <qrxsg/Value.h>

#include "Featurebrowser.h"

// Allocations that fail on demand, as in a host short of memory: while it is not negative, this
// many more allocations succeed and the next one fails. Every form of new and delete that is not
// over-aligned is replaced, so that each allocation is freed by its own kind.
static thread_local long allocationsBeforeFailure = -1;

static void* allocate(std::size_t size) noexcept {
    if (allocationsBeforeFailure >= 0 && allocationsBeforeFailure-- == 0)
        return nullptr;
    return std::malloc(size == 0 ? 1 : size);
}

// Not inlined, so that the compiler sees no malloc paired with a delete.
__attribute__((noinline)) void* operator new(std::size_t size) {
    if (void* p = allocate(size))
        return p;
    throw std::bad_alloc();
}
__attribute__((noinline)) void* operator new[](std::size_t size) {
    return operator new(size);
}
__attribute__((noinline)) void* operator new(std::size_t size, std::nothrow_t const&) noexcept {
    return allocate(size);
}
__attribute__((noinline)) void* operator new[](std::size_t size, std::nothrow_t const&) noexcept {
    return allocate(size);
}
__attribute__((noinline)) void operator delete(void* p) noexcept {
    std::free(p);
}
__attribute__((noinline)) void operator delete[](void* p) noexcept {
    std::free(p);
}
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
__attribute__((noinline)) void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
__attribute__((noinline)) void operator delete(void* p, std::nothrow_t const&) noexcept {
    std::free(p);
}
__attribute__((noinline)) void operator delete[](void* p, std::nothrow_t const&) noexcept {
    std::free(p);
}

namespace {

TEST(HostBoundaryPreferences, DefaultsShortOfMemoryAreAListStill) {
    // Each allocation of the call fails in turn, until the call makes none that fails.
    Featurebrowser plugin;
    for (long n = 0;; ++n) {
        SCOPED_TRACE(n);
        std::shared_ptr<qrx::Preferences> defaults;
        allocationsBeforeFailure = n;
        EXPECT_NO_THROW(defaults = plugin.loadDefaultPreferences());
        bool const failed = allocationsBeforeFailure < 0;
        allocationsBeforeFailure = -1;
        // The host reads the list it is given.
        ASSERT_NE(defaults, nullptr);
        if (failed) {
            EXPECT_LE(defaults->count(), 1u);
            continue;
        }
        ASSERT_EQ(defaults->count(), 1u);
        auto const setting =
            std::dynamic_pointer_cast<qrxsg::Value<bool, 0>>(defaults->getValue(0));
        ASSERT_NE(setting, nullptr);
        EXPECT_FALSE(setting->get());
        EXPECT_GT(n, 2);
        break;
    }
}

}  // namespace
