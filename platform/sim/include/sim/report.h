#pragma once

// The control kit's report control and button: click rows as the user does, sort by a column,
// and read the control's columns, records, rows, selection and settings.

#include <string>
#include <vector>

#include <sim/sim.h>
#include <windows.h>

namespace sim {

struct ReportColumn {
    int itemIndex;
    std::wstring caption;
    int width;
    bool autoSize;
    int iconId;
    bool sortable;
    bool visible;
};

struct ReportRecord {
    int index;
    bool expanded;
    std::vector<std::wstring> items;  // each item's text, in the record's order
};

struct ReportSettings {
    int theme = 0;
    bool themeMetrics = false;
    bool allowEdit = true;
    bool multipleSelection = false;
    bool showRowFocus = false;
    bool verticalGrid = false;
    int gridStyle = 0;
    int columnStyle = 0;
    COLORREF highlight = 0;  // the paint manager's selected-row colours
    COLORREF highlightText = 0;
    bool groupBy = false;
    bool autoColumnSizing = false;
    bool columnRemove = true;
    bool fixedRowHeight = true;
    bool showHeader = true;
    bool fullColumnScrolling = false;
    int scrollOrientation = 0;
    int scrollMode = 0;
    bool allowSort = false;
    int resets = 0;  // calls of ResetContent, AdjustScrollBars, Populate, RedrawControl, Copy
    int scrollAdjusts = 0;
    int populates = 0;
    int redraws = 0;
    int copies = 0;
    int rowsBroughtIntoView = 0;  // EnsureVisible calls
    int lastRowInView = -1;       // row index of the last of them
};

// False when `report` is no report control's window.
SIM_API bool reportSettings(HWND report, ReportSettings* settings);
SIM_API std::vector<ReportColumn> reportColumns(HWND report);
SIM_API std::vector<ReportRecord> reportRecords(HWND report);
// The record index of each row, in row order.
SIM_API std::vector<int> reportRows(HWND report);
// The row index of each selected row, in the order of the control's selected rows.
SIM_API std::vector<int> reportSelection(HWND report);
// The cells of row `row` in column order, as the control copies them.
SIM_API std::vector<std::wstring> reportRowCells(HWND report, int row);

// A click on rows: the selection becomes exactly these rows (indices outside the rows are
// ignored; none: a click that leaves nothing selected), then NM_CLICK reaches the control's
// parent in WM_NOTIFY, as the kit sends it.
SIM_API void clickReportRows(HWND report, std::vector<int> const& rows);
// A click on the header of the column at `position`: the rows are built anew in its order.
SIM_API void sortReport(HWND report, int position, bool ascending = true);

// The tooltip that a kit button was given; empty for none.
SIM_API std::wstring buttonTooltip(HWND button);

}  // namespace sim
