#pragma once

// MFC's panes and bars.

#include <afxdockablepane.h>
