/*
 * Checks the usage tracker against a simulated analytics SDK that records the events it receives.
 * Calls go through the single instance, which turns the wide category and event texts into bytes
 * of the current locale and passes them on with its handle. The SDK's answer alone decides the
 * result of track, even when a text could not be passed on and arrives empty. The conversion tests
 * therefore set the locale before they send anything.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <thread>
#include <vector>

#include <sim/analytics.h>

#include "UsageTracker.h"
#include "scoped_locale.h"

namespace {

TEST(UsageTracker, OneInstanceUnderConcurrentFirstUse) {
    // A fresh process, so that the threads below are the instance's first users.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child reports through its exit code: 0 only if all 32 threads and one later call got the
    // same non-null instance. Each thread writes its own slot of a vector sized beforehand, and
    // the slots are read after the joins, so no lock is needed.
    EXPECT_EXIT(
        {
            constexpr int kThreads = 32;
            std::atomic<bool> go{false};
            std::vector<UsageTracker*> seen(kThreads, nullptr);
            std::vector<std::thread> threads;
            for (int i = 0; i < kThreads; ++i)
                threads.emplace_back([&, i] {
                    // Threads wait here until all have been started, so that their first calls
                    // overlap instead of running one after another.
                    while (!go.load(std::memory_order_acquire))
                        std::this_thread::yield();
                    seen[i] = UsageTracker::getInstance();
                });
            go.store(true, std::memory_order_release);
            for (auto& t : threads)
                t.join();
            bool one = seen[0] != nullptr && seen[0]->sdkHandle == nullptr;
            for (UsageTracker* t : seen)
                one = one && t == seen[0];
            std::exit(one && UsageTracker::getInstance() == seen[0] ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(UsageTracker, SendsCategoryAndEventWithTheInstanceHandle) {
    UsageTracker* tracker = UsageTracker::getInstance();
    EXPECT_TRUE(tracker->track(L"Tools", L"Features"));
    auto events = sim::trackedEvents();
    // Exactly one event, and a fatal check because element 0 is read next.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].instance, nullptr);
    EXPECT_EQ(events[0].category, "Tools");
    EXPECT_EQ(events[0].event, "Features");
    EXPECT_FALSE(events[0].hasExtraData);
}

// Only the answer 0 counts as success; positive and negative values alike give false.
TEST(UsageTracker, TheSdkAnswerDecides) {
    for (int answer : {0, 1, -1, 42}) {
        SCOPED_TRACE(answer);
        sim::setTrackEventAnswer(answer);
        EXPECT_EQ(UsageTracker::getInstance()->track(L"Tools", L"Features"), answer == 0);
    }
    // A refused event still reached the SDK, and none was sent again.
    EXPECT_EQ(sim::trackedEvents().size(), 4u);
}

TEST(UsageTracker, TextsLongerThan520BytesReachTheSdkEmpty) {
    // The limit is in bytes, so the locale must be UTF-8 for the sizes below to hold. If it cannot
    // be set, the test stops here.
    testsupport::ScopedLocale utf8("C.UTF-8");
    ASSERT_TRUE(utf8.set());
    struct Case {
        const char* what;
        std::wstring text;
        std::string expected;
    };
    const std::wstring e2 = L"\u00e9";      // two bytes in UTF-8
    const std::wstring e3 = L"\u8a2d";      // three bytes
    const std::wstring e4 = L"\U0001F527";  // four bytes
    auto repeat = [](std::wstring const& s, size_t n) {
        std::wstring out;
        for (size_t i = 0; i < n; ++i)
            out += s;
        return out;
    };
    auto narrow = [](std::wstring const& s, size_t n, const char* bytes) {
        std::string out;
        for (size_t i = 0; i < n; ++i)
            out += bytes;
        return out;
    };
    // The cases lie on both sides of the limit: 260 x 2, 173 x 3 + 1 and 130 x 4 are each 520
    // bytes and pass whole. One more character gives 521 or 522, and the text arrives empty rather
    // than cut short.
    const Case cases[] = {
        {"empty", L"", ""},
        {"520 one-byte", std::wstring(520, L'a'), std::string(520, 'a')},
        {"521 one-byte", std::wstring(521, L'a'), ""},
        {"260 two-byte", repeat(e2, 260), narrow(e2, 260, "\xc3\xa9")},
        {"261 two-byte", repeat(e2, 261), ""},
        {"173 three-byte and one", repeat(e3, 173) + L"a", narrow(e3, 173, "\xe8\xa8\xad") + "a"},
        {"174 three-byte (522 bytes)", repeat(e3, 174), ""},
        {"130 four-byte", repeat(e4, 130), narrow(e4, 130, "\xf0\x9f\x94\xa7")},
        {"130 four-byte and one", repeat(e4, 130) + L"a", ""},
    };
    UsageTracker* tracker = UsageTracker::getInstance();
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the events of the previous case, so that exactly two are expected each time.
        sim::reset();
        // As the event, and as the category.
        EXPECT_TRUE(tracker->track(L"Tools", c.text));
        EXPECT_TRUE(tracker->track(c.text, L"Features"));
        auto events = sim::trackedEvents();
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[0].event, c.expected);
        EXPECT_EQ(events[0].category, "Tools");
        EXPECT_EQ(events[1].category, c.expected);
        EXPECT_EQ(events[1].event, "Features");
    }
}

TEST(UsageTracker, TextsTheLocaleCannotEncodeReachTheSdkEmpty) {
    testsupport::ScopedLocale c("C");
    UsageTracker* tracker = UsageTracker::getInstance();
    // One character that cannot be encoded empties the whole text: not even "Werkzeuge " is kept.
    // The other argument is converted separately and arrives intact.
    EXPECT_TRUE(tracker->track(L"Werkzeuge \u00e4", L"Features"));
    EXPECT_TRUE(tracker->track(L"Tools", L"Merkmale \u8a2d"));
    auto events = sim::trackedEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].category, "");
    EXPECT_EQ(events[0].event, "Features");
    EXPECT_EQ(events[1].category, "Tools");
    EXPECT_EQ(events[1].event, "");
}

}  // namespace
