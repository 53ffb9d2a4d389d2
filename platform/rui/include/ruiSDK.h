#pragma once

// Stand-in of the usage-analytics SDK: one call, which takes a usage event.

#define RUI_API __attribute__((visibility("default")))

// An instance of the SDK, opened by its owner; opaque to callers.
struct RUIINSTANCE;

typedef int RUIRESULT;
#define RUI_OK 0

// Sends one event: its category, its text and optional extra data (each narrow text, or null).
// Answers RUI_OK when the event was taken.
extern "C" RUI_API RUIRESULT ruiTrackEvent(RUIINSTANCE* instance, const char* category,
                                           const char* eventText, const char* extraData);
