#pragma once

// A report control's settings and calls that nothing of the control kit's interface reads back:
// the control's own, its paint manager's and its header's. The control keeps them here, once;
// sim hands the record out read-only.

#include <windows.h>

namespace qrxplat {

struct ReportSettings {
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

    // The paint manager's.
    BOOL verticalGrid = FALSE;
    int gridStyle = 0;
    int columnStyle = 0;
    BOOL fixedRowHeight = TRUE;

    // The header's.
    BOOL autoColumnSizing = FALSE;
    BOOL columnRemove = TRUE;

    // Calls of ResetContent, AdjustScrollBars, Populate, RedrawControl, Copy, EnsureVisible.
    int resets = 0;
    int scrollAdjusts = 0;
    int populates = 0;
    int redraws = 0;
    int copies = 0;
    int rowsBroughtIntoView = 0;
    int lastRowInView = -1;  // row index of the last row brought into view
};

}  // namespace qrxplat
