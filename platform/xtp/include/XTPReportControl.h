#pragma once

// Stand-in of the control kit's report control: a table of records (one item per column) shown
// as rows. The control owns its columns, records and rows and deletes them when it goes.
// Nothing is drawn; the settings the calling code makes are kept.

#include <memory>
#include <string>
#include <vector>

#include <afxwin.h>

#ifndef XTP_API
#define XTP_API __attribute__((visibility("default")))
#endif

namespace qrxplat {
struct KitAccess;
struct ReportSettings;
}  // namespace qrxplat

class CXTPReportControl;
class CXTPReportRow;
class CXTPReportRows;

class XTP_API CXTPReportColumn {
  public:
    CXTPReportColumn(int nItemIndex, LPCTSTR strName, int nWidth, BOOL bAutoSize = TRUE,
                     int nIconID = -1, BOOL bSortable = TRUE, BOOL bVisible = TRUE);
    virtual ~CXTPReportColumn();
    CXTPReportColumn(CXTPReportColumn const&) = delete;
    CXTPReportColumn& operator=(CXTPReportColumn const&) = delete;

  private:
    friend class CXTPReportControl;
    friend struct qrxplat::KitAccess;
    int m_nItemIndex;
    std::wstring m_strName;
    int m_nWidth;
    BOOL m_bAutoSize;
    int m_nIconID;
    BOOL m_bSortable;
    BOOL m_bVisible;
};

// One cell of a record.
class XTP_API CXTPReportRecordItem {
  public:
    virtual ~CXTPReportRecordItem();
    CXTPReportRecordItem(CXTPReportRecordItem const&) = delete;
    CXTPReportRecordItem& operator=(CXTPReportRecordItem const&) = delete;

  protected:
    CXTPReportRecordItem();

    friend struct qrxplat::KitAccess;
    // The text shown and copied.
    virtual std::wstring caption() const = 0;
    // <0, 0, >0 as this item sorts before, with or after `other`.
    virtual int compare(CXTPReportRecordItem const& other) const;
};

class XTP_API CXTPReportRecordItemText : public CXTPReportRecordItem {
  public:
    explicit CXTPReportRecordItemText(LPCTSTR szText = L"");
    ~CXTPReportRecordItemText() override;

  private:
    std::wstring caption() const override;
    std::wstring m_strText;
};

// A number; its column sorts numerically.
class XTP_API CXTPReportRecordItemNumber : public CXTPReportRecordItem {
  public:
    explicit CXTPReportRecordItemNumber(double dValue);
    ~CXTPReportRecordItemNumber() override;

  private:
    friend struct qrxplat::KitAccess;
    std::wstring caption() const override;
    int compare(CXTPReportRecordItem const& other) const override;
    double m_dValue;
};

class XTP_API CXTPReportRecord {
  public:
    CXTPReportRecord();
    virtual ~CXTPReportRecord();
    CXTPReportRecord(CXTPReportRecord const&) = delete;
    CXTPReportRecord& operator=(CXTPReportRecord const&) = delete;

    // The record takes the item; answers it.
    CXTPReportRecordItem* AddItem(CXTPReportRecordItem* pItem);
    // The record's position in the control's records, from 0; -1 before it is added.
    int GetIndex() const { return m_nIndex; }
    void SetExpanded(BOOL bExpanded);

  private:
    friend class CXTPReportControl;
    friend class CXTPReportRows;
    friend struct qrxplat::KitAccess;
    std::vector<std::unique_ptr<CXTPReportRecordItem>> m_items;
    int m_nIndex = -1;
    BOOL m_bExpanded = TRUE;
    CXTPReportRow* m_pRow = nullptr;  // the row that shows it, set by Populate
};

class XTP_API CXTPReportRecords {
  public:
    CXTPReportRecords();
    ~CXTPReportRecords();
    CXTPReportRecords(CXTPReportRecords const&) = delete;
    CXTPReportRecords& operator=(CXTPReportRecords const&) = delete;

    int GetCount() const { return static_cast<int>(m_records.size()); }
    // Null outside 0 .. GetCount() - 1.
    CXTPReportRecord* GetAt(int nIndex) const;

  private:
    friend class CXTPReportControl;
    friend struct qrxplat::KitAccess;
    std::vector<std::unique_ptr<CXTPReportRecord>> m_records;
};

class XTP_API CXTPReportRow {
  public:
    CXTPReportRecord* GetRecord() const { return m_pRecord; }
    int GetIndex() const { return m_nIndex; }

  private:
    friend class CXTPReportControl;
    friend class CXTPReportRows;
    friend class CXTPReportSelectedRows;
    friend struct qrxplat::KitAccess;
    CXTPReportRow() = default;
    CXTPReportRecord* m_pRecord = nullptr;
    int m_nIndex = 0;
    bool m_bSelected = false;
    CXTPReportRows const* m_pRows = nullptr;
};

class XTP_API CXTPReportRows {
  public:
    CXTPReportRows();
    ~CXTPReportRows();
    CXTPReportRows(CXTPReportRows const&) = delete;
    CXTPReportRows& operator=(CXTPReportRows const&) = delete;

    int GetCount() const { return static_cast<int>(m_rows.size()); }
    // Null outside 0 .. GetCount() - 1.
    CXTPReportRow* GetAt(int nIndex) const;
    // The row that shows the record, in constant time; null when none does.
    CXTPReportRow* Find(CXTPReportRecord* pRecord) const;

  private:
    friend class CXTPReportControl;
    friend struct qrxplat::KitAccess;
    std::vector<std::unique_ptr<CXTPReportRow>> m_rows;
};

// The selected rows, in the order in which they were selected.
class XTP_API CXTPReportSelectedRows {
  public:
    CXTPReportSelectedRows();
    ~CXTPReportSelectedRows();
    CXTPReportSelectedRows(CXTPReportSelectedRows const&) = delete;
    CXTPReportSelectedRows& operator=(CXTPReportSelectedRows const&) = delete;

    // Adds the row to the selection; a selected row stays where it is.
    void Select(CXTPReportRow* pRow);
    void Clear();
    int GetCount() const { return static_cast<int>(m_rows.size()); }
    // Null outside 0 .. GetCount() - 1.
    CXTPReportRow* GetAt(int nIndex) const;
    BOOL Contains(const CXTPReportRow* pRow) const;

  private:
    friend class CXTPReportControl;
    friend struct qrxplat::KitAccess;
    std::vector<CXTPReportRow*> m_rows;
};

class XTP_API CXTPReportPaintManager {
  public:
    ~CXTPReportPaintManager();

    void SetGridStyle(BOOL bVertical, int gridStyle);
    void SetColumnStyle(int columnStyle);
    // FALSE: each row is as high as its tallest cell.
    void SetFixedRowHeight(BOOL bFixedRowHeight);

    COLORREF m_clrHighlight;      // background of selected rows
    COLORREF m_clrHighlightText;  // text of selected rows

  private:
    friend class CXTPReportControl;
    // Its settings are kept in its control's record.
    explicit CXTPReportPaintManager(qrxplat::ReportSettings& settings);
    qrxplat::ReportSettings& m_settings;
};

class XTP_API CXTPReportHeader {
  public:
    ~CXTPReportHeader();

    void SetAutoColumnSizing(BOOL bAutoColumnSizing);
    void AllowColumnRemove(BOOL bAllow);

  private:
    friend class CXTPReportControl;
    // Its settings are kept in its control's record.
    explicit CXTPReportHeader(qrxplat::ReportSettings& settings);
    qrxplat::ReportSettings& m_settings;
};

class XTP_API CXTPReportControl : public CWnd {
    DECLARE_DYNAMIC(CXTPReportControl)

  public:
    CXTPReportControl();
    ~CXTPReportControl() override;

    using CWnd::Create;
    // `rect` in the parent's client coordinates.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                        CCreateContext* pContext = nullptr);

    void SetTheme(int paintTheme, BOOL bEnableMetrics = FALSE);
    void AllowEdit(BOOL bAllowEdit);
    void SetMultipleSelection(BOOL bMultipleSelection);
    void ShowRowFocus(BOOL bShow);
    void ShowGroupBy(BOOL bEnable = TRUE);
    void ShowHeader(BOOL bShow = TRUE);
    void SetFullColumnScrolling(BOOL bSet);
    void SetScrollMode(int orientation, int scrollMode);
    void AllowSort(BOOL bAllow);
    CXTPReportPaintManager* GetPaintManager() const { return m_pPaintManager.get(); }
    CXTPReportHeader* GetReportHeader() const { return m_pHeader.get(); }

    // Drops every record and row.
    void ResetContent(BOOL bUpdateControl = TRUE);
    void AdjustScrollBars();

    // The control takes the column / record; each answers it.
    CXTPReportColumn* AddColumn(CXTPReportColumn* pColumn);
    CXTPReportRecord* AddRecord(CXTPReportRecord* pRecord);
    CXTPReportRecords* GetRecords() const { return m_pRecords.get(); }
    CXTPReportRows* GetRows() const { return m_pRows.get(); }
    CXTPReportSelectedRows* GetSelectedRows() const { return m_pSelectedRows.get(); }

    // Builds the rows anew from the records, in the order of the sort column when there is
    // one; the selection is cleared.
    virtual void Populate();
    void RedrawControl();
    void EnsureVisible(CXTPReportRow* pRow);
    // Puts the selected rows on the clipboard as text.
    void Copy();

  private:
    friend struct qrxplat::KitAccess;
    // First: the paint manager and the header keep their settings in it.
    std::unique_ptr<qrxplat::ReportSettings> m_pSettings;
    std::vector<std::unique_ptr<CXTPReportColumn>> m_columns;
    std::unique_ptr<CXTPReportRecords> m_pRecords;
    std::unique_ptr<CXTPReportRows> m_pRows;
    std::unique_ptr<CXTPReportSelectedRows> m_pSelectedRows;
    std::unique_ptr<CXTPReportPaintManager> m_pPaintManager;
    std::unique_ptr<CXTPReportHeader> m_pHeader;
};
