#pragma once

#include <string>

struct RUIINSTANCE;

// Hands the feature browser's usage events to the usage-analytics SDK. One instance per
// process, made on first use and deleted when the library unloads.
class UsageTracker {
  public:
    // Safe from any thread.
    static UsageTracker* getInstance();

    // Sends one event; true when the SDK took it.
    bool track(std::wstring const& category, std::wstring const& event);

    // The SDK instance passed with every event. Nothing opens one, so it stays null.
    RUIINSTANCE* sdkHandle;

  private:
    struct Owner;
    static Owner owner;
    UsageTracker();
    ~UsageTracker();
    UsageTracker(UsageTracker const&) = delete;
    UsageTracker& operator=(UsageTracker const&) = delete;
};
