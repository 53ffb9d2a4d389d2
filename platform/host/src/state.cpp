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

Hooks& hooks() {
    static Hooks* h = new Hooks;  // hooks register from static initialisers of any order
    return *h;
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
