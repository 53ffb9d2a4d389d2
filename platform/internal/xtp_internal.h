#pragma once

// What the control kit's stand-in keeps beyond the kit's own interface, for its sources and sim.

#include <string>
#include <vector>

#include <XTToolkitPro.h>

#include "report_settings.h"

namespace sim {
struct ReportColumn;
}  // namespace sim

namespace qrxplat {

// Reads and drives the kit's objects for sim.
struct KitAccess {
    static CXTPReportControl* report(HWND window);
    static ReportSettings const& settings(CXTPReportControl const& c) { return *c.m_pSettings; }
    static std::vector<sim::ReportColumn> columns(CXTPReportControl const& c);
    static std::vector<std::unique_ptr<CXTPReportRecordItem>> const& items(
        CXTPReportRecord const& r) {
        return r.m_items;
    }
    static BOOL expanded(CXTPReportRecord const& r) { return r.m_bExpanded; }
    static std::wstring caption(CXTPReportRecordItem const& item) { return item.caption(); }
    static int compare(CXTPReportRecordItem const& a, CXTPReportRecordItem const& b) {
        return a.compare(b);
    }
    // Sorts the rows by the column at `position` (a click on its header) and populates anew.
    static void sort(CXTPReportControl& c, int position, bool ascending);
    static std::wstring const& tooltip(CXTPButton const& b) { return b.m_tooltip; }
    // The captions of the record's items in the order of the control's columns.
    static std::vector<std::wstring> cells(CXTPReportControl const& c, CXTPReportRecord const& r);
};

}  // namespace qrxplat
