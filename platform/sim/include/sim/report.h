#pragma once

// The control kit's report control and button: click rows as the user does, sort by a column,
// and read the control's columns, records, rows, selection and settings.

#include <string>
#include <vector>

#include <sim/sim.h>
#include <windows.h>

#include <report_settings.h>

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

// The control's own record of its settings and calls (see report_settings.h).
using ReportSettings = qrxplat::ReportSettings;

// The report control's settings record, read-only, as long as the control lives; null when
// `report` is no report control's window. Its highlight colours are its paint manager's own.
SIM_API ReportSettings const* reportSettings(HWND report);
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
