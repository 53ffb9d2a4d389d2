#pragma once

// The exception that sim scripts for the feature populator.

namespace qrxplat {

// Throws the exception scripted for the next populate, once; returns when none is scripted.
void throwScriptedPopulateFailure();

}  // namespace qrxplat
