#pragma once

// MFC's panes and bars.

#include <afxdockablepane.h>
#include <afxoutlookbar.h>
#include <afxribbonbar.h>
#include <afxtoolbarimages.h>
