/*
 * Reads report controls back as plain data and drives them as a user would, by clicking rows and
 * sorting. Each function first resolves the window handle to its control, and a handle that is no
 * report gives an empty or null result or does nothing. Records and rows are numbered separately:
 * records by their own index, rows by their place in the display.
 */
#include <sim/report.h>

#include <XTToolkitPro.h>

#include "window_registry.h"
#include "xtp_internal.h"

namespace sim {

using qrxplat::KitAccess;

// Gives the address of the settings, not a copy, so use it only while the report exists.
ReportSettings const* reportSettings(HWND report) {
    CXTPReportControl* c = KitAccess::report(report);
    return c ? &KitAccess::settings(*c) : nullptr;
}

std::vector<ReportColumn> reportColumns(HWND report) {
    CXTPReportControl* c = KitAccess::report(report);
    return c ? KitAccess::columns(*c) : std::vector<ReportColumn>();
}

std::vector<ReportRecord> reportRecords(HWND report) {
    std::vector<ReportRecord> out;
    CXTPReportControl* c = KitAccess::report(report);
    if (!c)
        return out;
    CXTPReportRecords* records = c->GetRecords();
    for (int i = 0; i < records->GetCount(); ++i) {
        CXTPReportRecord const& r = *records->GetAt(i);
        ReportRecord rec{r.GetIndex(), KitAccess::expanded(r) != FALSE, {}};
        for (auto const& item : KitAccess::items(r))
            rec.items.push_back(KitAccess::caption(*item));
        out.push_back(std::move(rec));
    }
    return out;
}

// Lists the record index behind each row, from the top: {2, 0, 1} means that the first row shows
// record 2.
std::vector<int> reportRows(HWND report) {
    std::vector<int> out;
    if (CXTPReportControl* c = KitAccess::report(report))
        for (int i = 0; i < c->GetRows()->GetCount(); ++i)
            out.push_back(c->GetRows()->GetAt(i)->GetRecord()->GetIndex());
    return out;
}

// These are row indexes, as clickReportRows takes them, not the record indexes that reportRows
// gives.
std::vector<int> reportSelection(HWND report) {
    std::vector<int> out;
    if (CXTPReportControl* c = KitAccess::report(report))
        for (int i = 0; i < c->GetSelectedRows()->GetCount(); ++i)
            out.push_back(c->GetSelectedRows()->GetAt(i)->GetIndex());
    return out;
}

std::vector<std::wstring> reportRowCells(HWND report, int row) {
    CXTPReportControl* c = KitAccess::report(report);
    // A row for which GetAt gives null ends in an empty result.
    CXTPReportRow* r = c ? c->GetRows()->GetAt(row) : nullptr;
    return r ? KitAccess::cells(*c, *r->GetRecord()) : std::vector<std::wstring>();
}

void clickReportRows(HWND report, std::vector<int> const& rows) {
    CXTPReportControl* c = KitAccess::report(report);
    if (!c)
        return;
    // The new rows replace the old selection, and an empty list just clears it.
    c->GetSelectedRows()->Clear();
    for (int index : rows)
        c->GetSelectedRows()->Select(c->GetRows()->GetAt(index));
    HWND parent = qrxplat::parentOf(report);
    // One click is sent for the whole call, after all rows are selected, so the parent's handler
    // sees the final selection. SendMessageW returns only when that handler is done, which is why
    // a local header will do.
    NMHDR header{report, static_cast<UINT_PTR>(qrxplat::controlId(report)), NM_CLICK};
    if (parent)
        SendMessageW(parent, WM_NOTIFY, static_cast<WPARAM>(header.idFrom),
                     reinterpret_cast<LPARAM>(&header));
}

void sortReport(HWND report, int position, bool ascending) {
    if (CXTPReportControl* c = KitAccess::report(report))
        KitAccess::sort(*c, position, ascending);
}

std::wstring buttonTooltip(HWND button) {
    auto* b = DYNAMIC_DOWNCAST(CXTPButton, CWnd::FromHandlePermanent(button));
    return b ? KitAccess::tooltip(*b) : std::wstring();
}

}  // namespace sim

namespace qrxplat {

std::vector<sim::ReportColumn> KitAccess::columns(CXTPReportControl const& c) {
    std::vector<sim::ReportColumn> out;
    // Hidden columns are listed too, with their visible flag false.
    for (auto const& col : c.m_columns)
        out.push_back({col->m_nItemIndex, col->m_strName, col->m_nWidth, col->m_bAutoSize != FALSE,
                       col->m_nIconID, col->m_bSortable != FALSE, col->m_bVisible != FALSE});
    return out;
}

}  // namespace qrxplat
