/*
 * Implements the report table's records, rows, selection, settings and clipboard text, plus the
 * button's tooltip and the access functions for sim. Items go into records and records into the
 * control, but rows come into being only in Populate, which sorts the records and links each one
 * to its row. The selection points into the rows and the rows point into the records without
 * owning them, so the selection is emptied before rows are dropped. Settings and call counters
 * live in one ReportSettings object that the control shares with its paint manager and header.
 */
#include <XTToolkitPro.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cwchar>

#include "win32_internal.h"
#include "window_registry.h"
#include "xtp_internal.h"

// ---- columns and items

CXTPReportColumn::CXTPReportColumn(int nItemIndex, LPCTSTR strName, int nWidth, BOOL bAutoSize,
                                   int nIconID, BOOL bSortable, BOOL bVisible)
    : m_nItemIndex(nItemIndex),
      m_strName(strName ? strName : L""),
      m_nWidth(nWidth),
      m_bAutoSize(bAutoSize),
      m_nIconID(nIconID),
      m_bSortable(bSortable),
      m_bVisible(bVisible) {}

CXTPReportColumn::~CXTPReportColumn() = default;

CXTPReportRecordItem::CXTPReportRecordItem() = default;
CXTPReportRecordItem::~CXTPReportRecordItem() = default;

// Default order: captions compared character by character, so case counts and "10" sorts before
// "9".
int CXTPReportRecordItem::compare(CXTPReportRecordItem const& other) const {
    return caption().compare(other.caption());
}

CXTPReportRecordItemText::CXTPReportRecordItemText(LPCTSTR szText)
    : m_strText(szText ? szText : L"") {}
CXTPReportRecordItemText::~CXTPReportRecordItemText() = default;

std::wstring CXTPReportRecordItemText::caption() const {
    return m_strText;
}

CXTPReportRecordItemNumber::CXTPReportRecordItemNumber(double dValue) : m_dValue(dValue) {}
CXTPReportRecordItemNumber::~CXTPReportRecordItemNumber() = default;

std::wstring CXTPReportRecordItemNumber::caption() const {
    // Whole numbers without a fraction; others in the shortest form. Independent of the locale.
    wchar_t text[64];
    // The finite test and the 1e15 bound keep the cast to long long in range. Without this branch
    // %g would show 1500000 as 1.5e+06.
    if (std::isfinite(m_dValue) && m_dValue == std::trunc(m_dValue) && std::fabs(m_dValue) < 1e15)
        std::swprintf(text, 64, L"%lld", static_cast<long long>(m_dValue));
    else
        std::swprintf(text, 64, L"%g", m_dValue);
    return text;
}

int CXTPReportRecordItemNumber::compare(CXTPReportRecordItem const& other) const {
    auto const* number = dynamic_cast<CXTPReportRecordItemNumber const*>(&other);
    // Against an item that is not a number both captions are compared as text, so 9 sorts after a
    // text item "10".
    if (!number)
        return CXTPReportRecordItem::compare(other);
    return m_dValue < number->m_dValue ? -1 : number->m_dValue < m_dValue ? 1 : 0;
}

// ---- records

CXTPReportRecord::CXTPReportRecord() = default;
CXTPReportRecord::~CXTPReportRecord() = default;

// Items are numbered from 0 in the order added, and a column's m_nItemIndex refers to that number.
// The record deletes the item later, so it must come from new and be added once. A null is ignored
// and takes up no number.
CXTPReportRecordItem* CXTPReportRecord::AddItem(CXTPReportRecordItem* pItem) {
    if (pItem)
        m_items.emplace_back(pItem);
    return pItem;
}

void CXTPReportRecord::SetExpanded(BOOL bExpanded) {
    m_bExpanded = bExpanded;
}

CXTPReportRecords::CXTPReportRecords() = default;
CXTPReportRecords::~CXTPReportRecords() = default;

CXTPReportRecord* CXTPReportRecords::GetAt(int nIndex) const {
    return nIndex >= 0 && nIndex < GetCount() ? m_records[static_cast<size_t>(nIndex)].get()
                                              : nullptr;
}

// ---- rows and selection

CXTPReportRows::CXTPReportRows() = default;
CXTPReportRows::~CXTPReportRows() = default;

CXTPReportRow* CXTPReportRows::GetAt(int nIndex) const {
    return nIndex >= 0 && nIndex < GetCount() ? m_rows[static_cast<size_t>(nIndex)].get() : nullptr;
}

// Uses the back pointer Populate stores in the record instead of searching. A record added since
// the last Populate has none yet, and one shown by another control fails the m_pRows test; both
// give null.
CXTPReportRow* CXTPReportRows::Find(CXTPReportRecord* pRecord) const {
    if (!pRecord || !pRecord->m_pRow || pRecord->m_pRow->m_pRows != this)
        return nullptr;
    return pRecord->m_pRow;
}

CXTPReportSelectedRows::CXTPReportSelectedRows() = default;
CXTPReportSelectedRows::~CXTPReportSelectedRows() = default;

// The row's flag and the list must change together: the flag is what rejects a second selection
// here and what Contains reads.
void CXTPReportSelectedRows::Select(CXTPReportRow* pRow) {
    if (!pRow || pRow->m_bSelected)
        return;
    pRow->m_bSelected = true;
    m_rows.push_back(pRow);
}

void CXTPReportSelectedRows::Clear() {
    // Writes through the row pointers, so it has to run while the rows still exist.
    for (CXTPReportRow* row : m_rows)
        row->m_bSelected = false;
    m_rows.clear();
}

CXTPReportRow* CXTPReportSelectedRows::GetAt(int nIndex) const {
    return nIndex >= 0 && nIndex < GetCount() ? m_rows[static_cast<size_t>(nIndex)] : nullptr;
}

BOOL CXTPReportSelectedRows::Contains(const CXTPReportRow* pRow) const {
    return pRow && pRow->m_bSelected ? TRUE : FALSE;
}

// ---- paint manager and header

CXTPReportPaintManager::CXTPReportPaintManager(qrxplat::ReportSettings& settings)
    : m_clrHighlight(GetSysColor(COLOR_HIGHLIGHT)),
      m_clrHighlightText(GetSysColor(COLOR_HIGHLIGHTTEXT)),
      m_settings(settings) {}
CXTPReportPaintManager::~CXTPReportPaintManager() = default;

void CXTPReportPaintManager::SetGridStyle(BOOL bVertical, int gridStyle) {
    m_settings.verticalGrid = bVertical;
    m_settings.gridStyle = gridStyle;
}

void CXTPReportPaintManager::SetColumnStyle(int columnStyle) {
    m_settings.columnStyle = columnStyle;
}

void CXTPReportPaintManager::SetFixedRowHeight(BOOL bFixedRowHeight) {
    m_settings.fixedRowHeight = bFixedRowHeight;
}

// Only a reference is kept, so the settings must outlive this object.
CXTPReportHeader::CXTPReportHeader(qrxplat::ReportSettings& settings) : m_settings(settings) {}
CXTPReportHeader::~CXTPReportHeader() = default;

void CXTPReportHeader::SetAutoColumnSizing(BOOL bAutoColumnSizing) {
    m_settings.autoColumnSizing = bAutoColumnSizing;
}

void CXTPReportHeader::AllowColumnRemove(BOOL bAllow) {
    m_settings.columnRemove = bAllow;
}

// ---- the control

IMPLEMENT_DYNAMIC(CXTPReportControl, CWnd)

CXTPReportControl::CXTPReportControl()
    : m_pSettings(new qrxplat::ReportSettings),
      m_pRecords(new CXTPReportRecords),
      m_pRows(new CXTPReportRows),
      m_pSelectedRows(new CXTPReportSelectedRows),
      m_pPaintManager(new CXTPReportPaintManager(*m_pSettings)),
      m_pHeader(new CXTPReportHeader(*m_pSettings)) {}

CXTPReportControl::~CXTPReportControl() {
    // The selection points into the rows, and the rows into the records.
    m_pSelectedRows->Clear();
    m_pRows->m_rows.clear();
    m_pRecords->m_records.clear();
}

BOOL CXTPReportControl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                               CCreateContext*) {
    return CreateEx(0, L"XTPReport", L"", dwStyle, rect, pParentWnd, nID);
}

void CXTPReportControl::SetTheme(int paintTheme, BOOL bEnableMetrics) {
    m_pSettings->theme = paintTheme;
    m_pSettings->themeMetrics = bEnableMetrics;
}

void CXTPReportControl::AllowEdit(BOOL bAllowEdit) {
    m_pSettings->allowEdit = bAllowEdit;
}

void CXTPReportControl::SetMultipleSelection(BOOL bMultipleSelection) {
    m_pSettings->multipleSelection = bMultipleSelection;
}

void CXTPReportControl::ShowRowFocus(BOOL bShow) {
    m_pSettings->showRowFocus = bShow;
}

void CXTPReportControl::ShowGroupBy(BOOL bEnable) {
    m_pSettings->groupBy = bEnable;
}

void CXTPReportControl::ShowHeader(BOOL bShow) {
    m_pSettings->showHeader = bShow;
}

void CXTPReportControl::SetFullColumnScrolling(BOOL bSet) {
    m_pSettings->fullColumnScrolling = bSet;
}

void CXTPReportControl::SetScrollMode(int orientation, int scrollMode) {
    m_pSettings->scrollOrientation = orientation;
    m_pSettings->scrollMode = scrollMode;
}

void CXTPReportControl::AllowSort(BOOL bAllow) {
    m_pSettings->allowSort = bAllow;
}

// Columns and settings, the sort column included, stay. Pointers to earlier records, items and
// rows are dangling afterwards, and the next record added gets index 0 again.
void CXTPReportControl::ResetContent(BOOL) {
    ++m_pSettings->resets;
    m_pSelectedRows->Clear();
    m_pRows->m_rows.clear();
    m_pRecords->m_records.clear();
}

void CXTPReportControl::AdjustScrollBars() {
    ++m_pSettings->scrollAdjusts;
}

CXTPReportColumn* CXTPReportControl::AddColumn(CXTPReportColumn* pColumn) {
    if (pColumn)
        m_columns.emplace_back(pColumn);
    return pColumn;
}

CXTPReportRecord* CXTPReportControl::AddRecord(CXTPReportRecord* pRecord) {
    if (!pRecord)
        return nullptr;
    // The count before the append is the new record's position. Sorting never changes it; only the
    // row's index follows the sorted order.
    pRecord->m_nIndex = m_pRecords->GetCount();
    m_pRecords->m_records.emplace_back(pRecord);
    return pRecord;
}

void CXTPReportControl::Populate() {
    ++m_pSettings->populates;
    // Must come before rows.clear() below, because Clear still touches the selected rows.
    m_pSelectedRows->Clear();
    std::vector<CXTPReportRecord*> order;
    order.reserve(m_pRecords->m_records.size());
    for (auto& record : m_pRecords->m_records)
        order.push_back(record.get());
    // A position in m_columns, not an item index. Out of range, such as -1, means no sorting, and
    // rows follow the order in which records were added.
    int const sortColumn = m_pSettings->sortColumn;
    if (sortColumn >= 0 && sortColumn < static_cast<int>(m_columns.size())) {
        // A negative item index turns into a huge value here, so no record has that item, all tie,
        // and the stable sort leaves their order alone.
        size_t const item =
            static_cast<size_t>(m_columns[static_cast<size_t>(sortColumn)]->m_nItemIndex);
        bool const ascending = m_pSettings->sortAscending;
        // Records without that item sort first.
        std::stable_sort(
            order.begin(), order.end(),
            [item, ascending](CXTPReportRecord* a, CXTPReportRecord* b) {
                auto const* x = item < a->m_items.size() ? a->m_items[item].get() : nullptr;
                auto const* y = item < b->m_items.size() ? b->m_items[item].get() : nullptr;
                // Swapping the operands reverses the order yet still answers false for equal
                // items, as the sort requires; negating the result would not. Ties therefore keep
                // record order in both directions, while records without the item move to the end
                // when descending.
                if (!ascending)
                    std::swap(x, y);
                // True only when x alone is missing; two missing items count as equal.
                if (!x || !y)
                    return !x && y;
                return qrxplat::KitAccess::compare(*x, *y) < 0;
            });
    }
    auto& rows = m_pRows->m_rows;
    rows.clear();
    rows.reserve(order.size());
    for (CXTPReportRecord* record : order) {
        // The row's constructor is private and open to this class as a friend, which
        // std::make_unique is not.
        std::unique_ptr<CXTPReportRow> row(new CXTPReportRow);
        row->m_pRecord = record;
        // The size before the push is the row's index. With values 5, 9, 7 sorted descending, the
        // rows show records 1, 2, 0, so record 2 gets row index 1.
        row->m_nIndex = static_cast<int>(rows.size());
        row->m_pRows = m_pRows.get();
        // Stays valid after the move below, since only ownership of the row passes to the vector.
        record->m_pRow = row.get();
        rows.push_back(std::move(row));
    }
}

// Counted even without a window; with one, the whole client area is marked for repainting without
// erasing the background.
void CXTPReportControl::RedrawControl() {
    ++m_pSettings->redraws;
    if (m_hWnd)
        InvalidateRect(nullptr, FALSE);
}

void CXTPReportControl::EnsureVisible(CXTPReportRow* pRow) {
    if (!pRow)
        return;
    ++m_pSettings->rowsBroughtIntoView;
    // Keeps the index rather than the pointer, since the next Populate deletes the row.
    m_pSettings->lastRowInView = pRow->GetIndex();
}

void CXTPReportControl::Copy() {
    ++m_pSettings->copies;
    // The stand-in's text form: the selected rows in row order, their cells in column order
    // separated by tabs, each row ended by CR LF. No selection leaves the clipboard as it was.
    std::vector<CXTPReportRow*> rows(m_pSelectedRows->m_rows);
    if (rows.empty())
        return;
    // Sorts a copy, so the selection keeps the order in which rows were selected: rows 3 then 1
    // are copied as 1, 3.
    std::sort(rows.begin(), rows.end(),
              [](CXTPReportRow* a, CXTPReportRow* b) { return a->m_nIndex < b->m_nIndex; });
    std::wstring text;
    for (CXTPReportRow* row : rows) {
        std::vector<std::wstring> cells = qrxplat::KitAccess::cells(*this, *row->m_pRecord);
        for (size_t i = 0; i < cells.size(); ++i) {
            if (i)
                text += L'\t';
            text += cells[i];
        }
        text += L"\r\n";
    }
    // The text is complete before the clipboard is opened, so it is held only briefly. If opening
    // fails, nothing is written, though the call has already been counted.
    if (!qrxplat::openClipboard(m_hWnd))
        return;
    qrxplat::emptyClipboard();
    qrxplat::setClipboardText(text);
    qrxplat::closeClipboard();
}

// ---- the button

IMPLEMENT_DYNAMIC(CXTPButton, CButton)

CXTPButton::CXTPButton() = default;
CXTPButton::~CXTPButton() = default;

// A null clears the tooltip.
void CXTPButton::SetTooltip(LPCTSTR lpszTooltip) {
    m_tooltip = lpszTooltip ? lpszTooltip : L"";
}

// ---- access for sim

namespace qrxplat {

// Null when the handle has no permanent window object or that object is not a report control.
CXTPReportControl* KitAccess::report(HWND window) {
    return DYNAMIC_DOWNCAST(CXTPReportControl, CWnd::FromHandlePermanent(window));
}

// The settings must be written before Populate, which reads them. They persist, so later Populate
// calls sort the same way. The selection is lost, as with any Populate.
void KitAccess::sort(CXTPReportControl& c, int position, bool ascending) {
    c.m_pSettings->sortColumn = position;
    c.m_pSettings->sortAscending = ascending;
    c.Populate();
    c.RedrawControl();
}

// Gives one string per column, in column order: columns with item indices 2 and 0 over items A, B,
// C yield C, A. A column whose item the record lacks yields an empty string, so the cells of
// different records stay aligned.
std::vector<std::wstring> KitAccess::cells(CXTPReportControl const& c, CXTPReportRecord const& r) {
    std::vector<std::wstring> out;
    out.reserve(c.m_columns.size());
    for (auto const& column : c.m_columns) {
        size_t const i = static_cast<size_t>(column->m_nItemIndex);
        out.push_back(column->m_nItemIndex >= 0 && i < r.m_items.size() ? r.m_items[i]->caption()
                                                                        : std::wstring());
    }
    return out;
}

}  // namespace qrxplat
