#pragma once

// What the control kit's stand-in keeps beyond the kit's own interface, for its sources and sim.

#include <string>
#include <vector>

#include <XTToolkitPro.h>

// Settings and calls of a report control that nothing of the kit's interface reads back.
struct CXTPReportControl::Settings {
    int theme = 0;
    BOOL themeMetrics = FALSE;
    BOOL allowEdit = TRUE;
    BOOL multipleSelection = FALSE;
    BOOL showRowFocus = FALSE;
    BOOL groupBy = FALSE;
    BOOL showHeader = TRUE;
    BOOL fullColumnScrolling = FALSE;
    int scrollOrientation = 0;
    int scrollMode = 0;
    BOOL allowSort = FALSE;
    int sortColumn = -1;  // position in the columns; -1: rows in record order
    bool sortAscending = true;
    int resets = 0;
    int scrollAdjusts = 0;
    int populates = 0;
    int redraws = 0;
    int copies = 0;
    int rowsInView = 0;  // EnsureVisible calls
    int lastRowInView = -1;
};

namespace sim {
struct ReportSettings;
struct ReportColumn;
}  // namespace sim

namespace qrxplat {

// Reads and drives the kit's objects for sim.
struct KitAccess {
    static CXTPReportControl* report(HWND window);
    // Defined with sim's reports.
    static sim::ReportSettings settings(CXTPReportControl const& c);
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
