#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <XTToolkitPro.h>
#include <afxwin.h>
#include <hps.h>
#include <qrx/GUID.h>
#include <qrx/IDocument.h>

class FeatureDataModel;

// The client of the "Features" pane: the table of the model's features with a note and the
// Copy and Close buttons. It keeps the table and the 3D view's feature highlight in step in
// both directions: clicks on rows highlight their features, and a face or edge highlight made
// elsewhere selects the rows of the highlighted features.
class FeatureReportDlg : public CXTPResizeDialog, public HPS::EventHandler {
    DECLARE_DYNAMIC(FeatureReportDlg)

  public:
    // Subscribes the window to component-highlight events until it is destroyed.
    FeatureReportDlg(qrx::GUID guid, std::shared_ptr<qrx::IDocument> const& document);
    ~FeatureReportDlg() override;

    // The pane hands the model over before it creates the window.
    void setDataModel(std::shared_ptr<FeatureDataModel> const& model);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    // The view-to-table road: answers Handled or NotHandled.
    HandleResult Handle(HPS::Event const* event) override;

    // Asks the plug-in, through host hint 17816, to close the pane.
    virtual void closeReport();
    // Copies the selected rows, or every row when none is selected.
    virtual void copyRows();

    void selectAllRows();
    void layoutControls();
    // Selects the rows of the schema's highlighted ids (true) or clears the selection (false).
    bool selectHighlightedRows(bool select);
    // Drops the record of the window's last highlight without unhighlighting it.
    void forgetHighlight();

    void createColumns(double width);
    void fillRecords();
    void addRecordIds(int recordIndex, std::wstring const& idList);

    // The type identifier of component-highlight events.
    static intptr_t highlightEventType();

    std::shared_ptr<qrx::IDocument> document;
    qrx::GUID pluginGuid;
    CStatic placeholder;
    CXTPReportControl reportControl;
    CStatic note;
    CXTPButton copyButton;
    CXTPButton closeButton;
    std::shared_ptr<FeatureDataModel> dataModel;
    std::vector<int> lastHighlight;
    std::unordered_map<int, std::vector<int>> idsByRecord;
    std::unordered_map<int, int> recordById;
    // What ended the filling of the window (WM_INITDIALOG), which then destroyed itself.
    std::exception_ptr initFailure;

  protected:
    // Every message of the window, handled so that no exception goes back into Windows.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void DoDataExchange(CDataExchange* pDX) override;
    // The table-to-view road, on every click in the table.
    afx_msg void highlightSelectedFeatures(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnSize(UINT nType, int cx, int cy);

    DECLARE_MESSAGE_MAP()
};
