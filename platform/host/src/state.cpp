#include "state.h"

#include <atomic>
#include <mutex>
#include <vector>

#include <sim/sim.h>

namespace qrxplat {

namespace {

std::atomic<LANGID> language{1033};

struct Hooks {
    std::mutex mutex;
    std::vector<std::function<void()>> hooks;
};

// Made on first use, as hooks register from static initialisers of any order; freed when the
// library unloads, after the objects that registered (they finished constructing later).
Hooks& hooks() {
    static Hooks h;
    return h;
}

}  // namespace

LANGID uiLanguage() {
    return language;
}

ResetHook::ResetHook(std::function<void()> hook) {
    Hooks& h = hooks();
    std::lock_guard<std::mutex> lock(h.mutex);
    h.hooks.push_back(std::move(hook));
}

}  // namespace qrxplat

namespace sim {

void reset() {
    qrxplat::language = 1033;
    std::vector<std::function<void()>> all;
    {
        qrxplat::Hooks& h = qrxplat::hooks();
        std::lock_guard<std::mutex> lock(h.mutex);
        all = h.hooks;
    }
    for (auto& hook : all)
        hook();
}

void setUiLanguage(LANGID language) {
    qrxplat::language = language;
}
LANGID uiLanguage() {
    return qrxplat::language;
}

}  // namespace sim
