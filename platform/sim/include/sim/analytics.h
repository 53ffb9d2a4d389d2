#pragma once

// The usage-analytics SDK stand-in: the events it received, and what it answers.

#include <string>
#include <vector>

#include <sim/sim.h>

struct RUIINSTANCE;

namespace sim {

struct TrackedEvent {
    RUIINSTANCE* instance;
    std::string category;  // empty for a null text
    std::string event;
    bool hasExtraData;  // the extra data was not null
    std::string extraData;
};
SIM_API std::vector<TrackedEvent> trackedEvents();
// The answer of the next ruiTrackEvent calls (default 0, taken).
SIM_API void setTrackEventAnswer(int result);

}  // namespace sim
