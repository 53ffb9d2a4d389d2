#pragma once

// What the ribbon and outlook-bar stand-ins record beyond MFC's own state, for sim.

#include <vector>

#include <afxoutlookbar.h>
#include <afxribbonbar.h>
#include <sim/bars.h>

namespace qrxplat {

// Reads the controls' protected state: a member pointer named through a derived class applies
// to every object of the base.
struct ElementPeek : CMFCRibbonBaseElement {
    static constexpr auto id = &ElementPeek::m_nID;
    static constexpr auto text = &ElementPeek::m_strText;
    static constexpr auto toolTip = &ElementPeek::m_strToolTip;
};
struct RibbonButtonPeek : CMFCRibbonButton {
    static constexpr auto smallImage = &RibbonButtonPeek::m_nSmallImageIndex;
    static constexpr auto largeImage = &RibbonButtonPeek::m_nLargeImageIndex;
};
struct PanelPeek : CMFCRibbonPanel {
    static constexpr auto elements = &PanelPeek::m_arElements;
};
struct CategoryPeek : CMFCRibbonCategory {
    static constexpr auto visible = &CategoryPeek::m_bIsVisible;
};
struct TabsPeek : CMFCBaseTabCtrl {
    static constexpr auto tabs = &TabsPeek::m_arTabs;
};

// Every ShowTab call on the tab control, in order.
std::vector<sim::ShowTabCall> showTabCalls(const CMFCBaseTabCtrl* tabs);
// The force-restore flag of each successful SetActiveCategory on the bar.
std::vector<bool> ribbonActivations(const CMFCRibbonBar* bar);

}  // namespace qrxplat
