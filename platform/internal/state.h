#pragma once

// Process-wide state of the stand-ins that more than one of them reads.

#include <functional>

#include <windows.h>

namespace qrxplat {

LANGID uiLanguage();

// Registers a function that sim::reset() runs, to put one stand-in back to its start state.
struct ResetHook {
    explicit ResetHook(std::function<void()> hook);
};

}  // namespace qrxplat
