#pragma once

// Marks the host libraries' classes and functions as exported, so that plug-ins built with
// hidden visibility still share one definition (and one type identity) with the host.
#define QRX_HOST_API __attribute__((visibility("default")))

// The C entry points of a plug-in library.
#define QRX_PLUGIN_ENTRY extern "C" __attribute__((visibility("default")))
