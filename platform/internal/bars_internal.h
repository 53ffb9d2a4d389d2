#pragma once

// What the ribbon and outlook-bar stand-ins record beyond MFC's own state, for sim.

#include <vector>

#include <afxoutlookbar.h>
#include <afxribbonbar.h>
#include <sim/bars.h>

namespace qrxplat {

// Every ShowTab call on the tab control, in order.
std::vector<sim::ShowTabCall> showTabCalls(const CMFCBaseTabCtrl* tabs);
// The force-restore flag of each successful SetActiveCategory on the bar.
std::vector<bool> ribbonActivations(const CMFCRibbonBar* bar);

}  // namespace qrxplat
