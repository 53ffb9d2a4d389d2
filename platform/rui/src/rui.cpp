#include <ruiSDK.h>

#include <mutex>

#include <sim/analytics.h>

#include "state.h"

namespace {

struct RuiState {
    std::mutex mutex;
    std::vector<sim::TrackedEvent> events;
    int answer = RUI_OK;
};

RuiState& state() {
    static RuiState s;
    return s;
}

const qrxplat::ResetHook resetRui([] {
    RuiState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.events.clear();
    s.answer = RUI_OK;
});

}  // namespace

RUIRESULT ruiTrackEvent(RUIINSTANCE* instance, const char* category, const char* eventText,
                        const char* extraData) {
    RuiState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.events.push_back({instance, category ? category : "", eventText ? eventText : "",
                        extraData != nullptr, extraData ? extraData : ""});
    return s.answer;
}

namespace sim {

std::vector<TrackedEvent> trackedEvents() {
    RuiState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.events;
}

void setTrackEventAnswer(int result) {
    RuiState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.answer = result;
}

}  // namespace sim
