#pragma once

// Stand-in of the common controls' declarations that the add-on modules use.

#include <windows.h>

// Notifications that every common control sends in WM_NOTIFY.
#define NM_FIRST (0U - 0U)
#define NM_CLICK (NM_FIRST - 2)
