/*
 * Keeps usage events in one shared recorder, which the sim functions read back and give its
 * answer.
 */
#include <ruiSDK.h>

#include <sim/analytics.h>

#include "state.h"

namespace {

qrxplat::Recorder<sim::TrackedEvent>& events() {
    // Built on first use, answering RUI_OK until setTrackEventAnswer changes it.
    static qrxplat::Recorder<sim::TrackedEvent> recorder(RUI_OK);
    return recorder;
}

}  // namespace

RUIRESULT ruiTrackEvent(RUIINSTANCE* instance, const char* category, const char* eventText,
                        const char* extraData) {
    // A std::string must not be built from null; the flag tells null extra data from empty text.
    return events().record({instance, category ? category : "", eventText ? eventText : "",
                            extraData != nullptr, extraData ? extraData : ""});
}

namespace sim {

std::vector<TrackedEvent> trackedEvents() {
    return events().records();
}

void setTrackEventAnswer(int result) {
    events().setAnswer(result);
}

}  // namespace sim
