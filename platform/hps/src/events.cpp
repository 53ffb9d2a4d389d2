/*
 * Delivers kit events to handlers through one process-wide list of handler and event-type pairs.
 * EventDispatcher objects edit that list and are interchangeable, since they work on the same one.
 * sim::injectEvent raises an event by matching its GetClassID against the listed types and calling
 * the handlers that match. One mutex guards the list and is released before a handler runs.
 * sim::reset() empties the list.
 */
#include <hps.h>

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

#include <sim/highlight.h>

#include "hps_data.h"
#include "state.h"

namespace HPS {

namespace {

// A fixed 64-bit identifier per event class, made from the class's name.
constexpr intptr_t classId(const char* name) {
    // FNV-1a: XOR in a byte, then multiply, wrapping modulo 2^64. The cast to unsigned char keeps
    // a byte above 127 from being sign-extended, so the id does not depend on whether char is
    // signed.
    uint64_t hash = 14695981039346656037ull;
    for (; *name; ++name)
        hash = (hash ^ static_cast<unsigned char>(*name)) * 1099511628211ull;
    return static_cast<intptr_t>(hash);
}

struct Subscription {
    EventHandler* handler;
    intptr_t type;
    bool operator==(Subscription const& other) const {
        return handler == other.handler && type == other.type;
    }
};

// The kit's one dispatcher per process.
struct Dispatcher {
    std::mutex mutex;
    std::vector<Subscription> subscriptions;

    // Takes no lock itself: the caller must already hold the mutex, which is not recursive.
    bool holds(Subscription const& s) {
        return std::find(subscriptions.begin(), subscriptions.end(), s) != subscriptions.end();
    }
};

Dispatcher& dispatcher() {
    static Dispatcher d;
    return d;
}

const qrxplat::ResetHook resetDispatcher([] {
    std::lock_guard<std::mutex> lock(dispatcher().mutex);
    dispatcher().subscriptions.clear();
});

}  // namespace

Event::Event() = default;
Event::~Event() = default;
intptr_t Event::GetClassID() const {
    return classId("HPS::Event");
}

ComponentHighlightEvent::ComponentHighlightEvent() : action(Action::None) {}
ComponentHighlightEvent::ComponentHighlightEvent(Action highlightAction,
                                                 ComponentPath highlightPath)
    : action(highlightAction), path(std::move(highlightPath)) {}
ComponentHighlightEvent::~ComponentHighlightEvent() = default;
intptr_t ComponentHighlightEvent::GetClassID() const {
    return classId("HPS::ComponentHighlightEvent");
}

EventDispatcher::EventDispatcher() = default;

// A pair already listed is not added again, so a handler gets an event once however often it
// subscribed. The list keeps the bare address and owns nothing: a handler must stay alive until it
// is unsubscribed.
void EventDispatcher::Subscribe(EventHandler const& handler, intptr_t type) const {
    // The kit hands events to the handler, which is why it holds it as changeable.
    Subscription s{const_cast<EventHandler*>(&handler), type};
    std::lock_guard<std::mutex> lock(dispatcher().mutex);
    if (!dispatcher().holds(s))
        dispatcher().subscriptions.push_back(s);
}

// Removes the pair of this handler and this type only; the handler's other types stay. A pair that
// is not listed changes nothing.
void EventDispatcher::UnSubscribe(EventHandler const& handler, intptr_t type) const {
    Subscription s{const_cast<EventHandler*>(&handler), type};
    std::lock_guard<std::mutex> lock(dispatcher().mutex);
    auto& all = dispatcher().subscriptions;
    all.erase(std::remove(all.begin(), all.end(), s), all.end());
}

EventDispatcher Database::GetEventDispatcher() {
    return EventDispatcher();
}

}  // namespace HPS

namespace sim {

HPS::Component component(std::wstring name, int type, bool drawn) {
    HPS::Component c(std::move(name), type);
    // The flag lives in the data that copies of the handle share, and ComponentPath::GetKeyPaths
    // reads it there: an undrawn leaf yields no key paths.
    HPS::detail::ComponentAccess::data(c)->drawn = drawn;
    return c;
}

OtherEvent::OtherEvent(intptr_t classId) : classId_(classId) {}
OtherEvent::~OtherEvent() = default;
intptr_t OtherEvent::GetClassID() const {
    return classId_;
}

// Answers one result per handler called, in order of subscription. Types must match exactly, so a
// handler subscribed to the id of HPS::Event does not get a ComponentHighlightEvent.
std::vector<HPS::EventHandler::HandleResult> injectEvent(HPS::Event const& event) {
    auto& d = HPS::dispatcher();
    intptr_t const type = event.GetClassID();
    // Works from a copy, since a handler that subscribes could reallocate the list during the
    // loop. A handler added meanwhile is not called for this event.
    std::vector<HPS::Subscription> targets;
    {
        std::lock_guard<std::mutex> lock(d.mutex);
        for (auto const& s : d.subscriptions)
            if (s.type == type)
                targets.push_back(s);
    }
    // Handlers may subscribe or unsubscribe while one handles the event; one that was
    // unsubscribed meanwhile is not called.
    std::vector<HPS::EventHandler::HandleResult> results;
    for (auto const& s : targets) {
        {
            // The lock covers the check alone; held across Handle, it would deadlock a handler
            // that calls Subscribe or UnSubscribe.
            std::lock_guard<std::mutex> lock(d.mutex);
            if (!d.holds(s))
                continue;
        }
        results.push_back(s.handler->Handle(&event));
    }
    return results;
}

bool isSubscribed(HPS::EventHandler const& handler, intptr_t type) {
    auto& d = HPS::dispatcher();
    std::lock_guard<std::mutex> lock(d.mutex);
    return d.holds({const_cast<HPS::EventHandler*>(&handler), type});
}

size_t subscriberCount(intptr_t type) {
    auto& d = HPS::dispatcher();
    std::lock_guard<std::mutex> lock(d.mutex);
    return static_cast<size_t>(std::count_if(d.subscriptions.begin(), d.subscriptions.end(),
                                             [type](auto const& s) { return s.type == type; }));
}

}  // namespace sim
