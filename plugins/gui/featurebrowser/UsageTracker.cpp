#include "UsageTracker.h"

#include <atomic>
#include <mutex>

#include <ruiSDK.h>
#include <windows.h>

namespace {

std::atomic<UsageTracker*> instance{nullptr};
std::mutex instanceMutex;  // guards the making only

// The SDK takes narrow texts of at most this many bytes.
const size_t kTextBuffer = 521;

// The text in the run time's multi-byte encoding; empty when it cannot be converted whole.
std::string narrow(std::wstring const& text) {
    char buffer[kTextBuffer];
    size_t converted = 0;
    if (wcstombs_s(&converted, buffer, sizeof buffer, text.c_str(), _TRUNCATE) != 0)
        return std::string();  // failed, or cut short (STRUNCATE)
    return std::string(buffer);
}

}  // namespace

// Deletes the instance when the library unloads; defined after the mutex, so it goes first.
struct UsageTracker::Owner {
    ~Owner() { delete instance.exchange(nullptr, std::memory_order_acq_rel); }
};

UsageTracker::Owner UsageTracker::owner;

UsageTracker::UsageTracker() : sdkHandle(nullptr) {}
UsageTracker::~UsageTracker() = default;

UsageTracker* UsageTracker::getInstance() {
    UsageTracker* tracker = instance.load(std::memory_order_acquire);
    if (tracker)
        return tracker;
    std::lock_guard<std::mutex> lock(instanceMutex);
    tracker = instance.load(std::memory_order_relaxed);
    if (!tracker) {
        tracker = new UsageTracker();
        instance.store(tracker, std::memory_order_release);
    }
    return tracker;
}

bool UsageTracker::track(std::wstring const& category, std::wstring const& event) {
    std::string eventText = narrow(event);
    std::string categoryText = narrow(category);
    return ruiTrackEvent(sdkHandle, categoryText.c_str(), eventText.c_str(), nullptr) == RUI_OK;
}
