#include "FeatureReportDlg.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cwchar>

#include <qrx/IApplication.h>
#include <qrx/SCApplication.h>
#include <qrxsg/SCFeatures.h>
#include <qrxsgutils/ResourceLoader.h>
#include <qrxsgutils/StringUtils.h>
#include <qrxviz/FeatureHighlightUtils.h>

#include "DocumentSchema.h"
#include "FeatureDataModel.h"
#include "FeatureRow.h"
#include "Featurebrowser.h"
#include "HostHints.h"
#include "SchemaNumbers.h"

namespace {

const UINT kTemplate = 145;
const UINT kIcon = 141;
const int kPlaceholderId = 153;
const int kReportId = 154;
const int kCopyId = 155;
const int kNoteId = 156;
const int kCloseId = 162;
const unsigned kNoteText = 133;
const unsigned kCopyText = 163;
const unsigned kCloseText = 164;
const unsigned kCopyTooltip = 165;
const DWORD kReportStyle = 0x50810115;
// Room below the table for the buttons and the note, beside one button's height.
const int kBelowTable = 60;

struct Column {
    unsigned caption;
    double factor;
    const wchar_t* key;
};
const Column kColumns[] = {
    {132, 0.15, L"ComponentName"},    {124, 0.10, L"FeatureType"},
    {127, 0.10, L"FeatureName"},      {125, 0.05, L"FeatureCount"},
    {159, 0.10, L"FeatureUnit"},      {160, 0.45, L"FeatureDefinition"},
    {161, 0.05, L"FeaturePositions"},
};
const int kCountColumn = 3;
const int kPositionsColumn = 6;

std::wstring text(unsigned id) {
    return qrxsgutils::ResourceLoader::getString(kFeaturebrowserModule, id);
}

std::shared_ptr<qrxsg::SCFeatures> featureSchema(std::shared_ptr<qrx::IDocument> const& document) {
    return document ? documentSchema<qrxsg::SCFeatures>(*document, kFeatureSchema) : nullptr;
}

// A decimal integer in int range filling the whole text; false for anything else.
bool parseInt(std::wstring const& piece, int* value) {
    size_t digits = !piece.empty() && piece[0] == L'-' ? 1 : 0;
    if (digits == piece.size())
        return false;
    for (size_t i = digits; i < piece.size(); ++i)
        if (piece[i] < L'0' || piece[i] > L'9')
            return false;
    errno = 0;
    long long n = std::wcstoll(piece.c_str(), nullptr, 10);
    if (errno == ERANGE || n < INT_MIN || n > INT_MAX)
        return false;
    *value = static_cast<int>(n);
    return true;
}

// The control's rectangle in its parent's client coordinates; false when it has no window.
bool clientRectOf(CWnd const& control, CWnd const& parent, CRect* rect) {
    if (!control.GetSafeHwnd())
        return false;
    control.GetWindowRect(rect);
    parent.ScreenToClient(rect);
    return true;
}

}  // namespace

IMPLEMENT_DYNAMIC(FeatureReportDlg, CXTPResizeDialog)

BEGIN_MESSAGE_MAP(FeatureReportDlg, CXTPResizeDialog)
ON_BN_CLICKED(kCloseId, closeReport)
ON_BN_CLICKED(kCopyId, copyRows)
ON_NOTIFY(NM_CLICK, kReportId, highlightSelectedFeatures)
ON_WM_SIZE()
END_MESSAGE_MAP()

FeatureReportDlg::FeatureReportDlg(qrx::GUID guid, std::shared_ptr<qrx::IDocument> const& doc)
    : CXTPResizeDialog(kTemplate, nullptr, 0), document(doc), pluginGuid(guid) {
    HPS::Database::GetEventDispatcher().Subscribe(*this, highlightEventType());
}

FeatureReportDlg::~FeatureReportDlg() {
    HPS::Database::GetEventDispatcher().UnSubscribe(*this, highlightEventType());
    lastHighlight.clear();
    idsByRecord.clear();
    recordById.clear();
    dataModel.reset();
    document.reset();
}

intptr_t FeatureReportDlg::highlightEventType() {
    // A function-local static: initialised once, and safely when two threads come first.
    static intptr_t const type = HPS::ComponentHighlightEvent().GetClassID();
    return type;
}

LRESULT FeatureReportDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Windows cannot carry an exception back to the host: a handler that fails ends there. A
    // window that could not be filled is not shown half filled: it goes, and Create fails.
    try {
        return CXTPResizeDialog::WindowProc(message, wParam, lParam);
    } catch (...) {
        if (message == WM_INITDIALOG) {
            initFailure = std::current_exception();
            DestroyWindow();
        }
        return 0;
    }
}

void FeatureReportDlg::setDataModel(std::shared_ptr<FeatureDataModel> const& model) {
    dataModel = model;
}

void FeatureReportDlg::DoDataExchange(CDataExchange* pDX) {
    CXTPResizeDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kPlaceholderId, placeholder);
    DDX_Control(pDX, kNoteId, note);
    DDX_Control(pDX, kCopyId, copyButton);
    DDX_Control(pDX, kCloseId, closeButton);
}

BOOL FeatureReportDlg::OnInitDialog() {
    CXTPResizeDialog::OnInitDialog();

    // The plug-in's own module: while the pane creates the window the resource handle is the
    // host's.
    SetIcon(LoadIconW(::GetModuleHandleW(kFeaturebrowserModule), MAKEINTRESOURCEW(kIcon)), TRUE);

    SetResize(kPlaceholderId, CXTPResizeRect(1, 1, 1, 1));
    SetResize(kCopyId, CXTPResizeRect(1, 1, 1, 1));
    SetResize(kNoteId, CXTPResizeRect(0, 1, 1, 1));
    SetResize(kCloseId, CXTPResizeRect(1, 1, 1, 1));

    CRect place;
    clientRectOf(placeholder, *this, &place);
    reportControl.Create(kReportStyle, place, this, kReportId);

    reportControl.SetTheme(4, FALSE);
    reportControl.AllowEdit(FALSE);
    reportControl.SetMultipleSelection(TRUE);
    reportControl.ShowRowFocus(TRUE);
    CXTPReportPaintManager* paint = reportControl.GetPaintManager();
    paint->SetGridStyle(TRUE, 5);
    paint->SetColumnStyle(4);
    paint->m_clrHighlight = GetSysColor(COLOR_HIGHLIGHT);
    paint->m_clrHighlightText = GetSysColor(COLOR_HIGHLIGHTTEXT);
    reportControl.ShowGroupBy(TRUE);
    reportControl.GetReportHeader()->AllowColumnRemove(FALSE);
    reportControl.GetReportHeader()->SetAutoColumnSizing(TRUE);
    paint->SetFixedRowHeight(FALSE);
    reportControl.SetFullColumnScrolling(TRUE);
    reportControl.SetScrollMode(2, 3);
    reportControl.AllowSort(TRUE);
    reportControl.ShowHeader(TRUE);
    reportControl.ResetContent();
    reportControl.AdjustScrollBars();

    createColumns(place.Width());
    fillRecords();

    reportControl.Populate();
    reportControl.RedrawControl();

    layoutControls();

    reportControl.GetSelectedRows()->Clear();
    return TRUE;
}

void FeatureReportDlg::layoutControls() {
    if (note.GetSafeHwnd())
        note.SetWindowText(text(kNoteText).c_str());
    if (copyButton.GetSafeHwnd())
        copyButton.SetWindowText(text(kCopyText).c_str());
    if (closeButton.GetSafeHwnd())
        closeButton.SetWindowText(text(kCloseText).c_str());

    CRect p;
    if (clientRectOf(placeholder, *this, &p)) {
        UINT const flags = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW;
        CRect close;
        CRect copy;
        CRect line;
        bool const hasClose = clientRectOf(closeButton, *this, &close);
        if (hasClose)
            closeButton.SetWindowPos(nullptr, p.right - close.Width(), p.bottom + 12, 0, 0, flags);
        if (clientRectOf(copyButton, *this, &copy))
            copyButton.SetWindowPos(nullptr, p.right - close.Width() - 15 - copy.Width(),
                                    p.bottom + 12, 0, 0, flags);
        if (clientRectOf(note, *this, &line))
            note.SetWindowPos(nullptr, p.left, p.top + 15, 0, 0, flags);
    }

    copyButton.SetTooltip(text(kCopyTooltip).c_str());
}

void FeatureReportDlg::OnSize(UINT nType, int cx, int cy) {
    CRect w;
    CRect p;
    CRect k;
    GetWindowRect(&w);
    bool const hasPlaceholder = placeholder.GetSafeHwnd() != nullptr;
    if (hasPlaceholder)
        placeholder.GetWindowRect(&p);
    if (copyButton.GetSafeHwnd())
        copyButton.GetWindowRect(&k);
    int const dx = std::abs(static_cast<int>(w.left - p.left));
    int const dy = std::abs(static_cast<int>(w.top - p.top));

    CXTPResizeDialog::OnSize(nType, cx, cy);

    // Without the placeholder the table has no place to keep.
    if (!hasPlaceholder)
        return;
    int const width = cx - 2 * dx;
    int const height = cy - k.Height() - kBelowTable;
    placeholder.SetWindowPos(nullptr, dx, dy, width, height, SWP_NOACTIVATE | SWP_NOZORDER);
    if (reportControl.GetSafeHwnd())
        reportControl.SetWindowPos(
            nullptr, dx, dy, width, height,
            SWP_NOACTIVATE | SWP_NOZORDER | SWP_SHOWWINDOW | SWP_FRAMECHANGED);
}

// Offered by the host's message loop, which is not built to take an exception: a message whose
// handling fails here counts as handled, so that it is not dispatched as well.
BOOL FeatureReportDlg::PreTranslateMessage(MSG* pMsg) try {
    if (!document || !pMsg || pMsg->message != WM_KEYDOWN)
        return CXTPResizeDialog::PreTranslateMessage(pMsg);
    bool const control = GetKeyState(VK_CONTROL) < 0;
    WPARAM const key = pMsg->wParam;
    // The keypad's 3 and 1 have the codes of "c" and "a".
    if ((key == 'C' || key == VK_NUMPAD3) && control) {
        copyRows();
        return TRUE;
    }
    if (key == VK_ESCAPE || key == VK_CANCEL) {
        closeReport();
        return TRUE;
    }
    if ((key == 'A' || key == VK_NUMPAD1) && control) {
        selectAllRows();
        return TRUE;
    }
    return CXTPResizeDialog::PreTranslateMessage(pMsg);
} catch (...) {
    return TRUE;
}

void FeatureReportDlg::closeReport() {
    if (!document)
        return;
    auto app = documentSchema<qrx::SCApplication>(*document, kApplicationSchema);
    if (app)
        sendHostHint(*app, kPaneClosedHint, document);
}

void FeatureReportDlg::copyRows() {
    CXTPReportSelectedRows* selected = reportControl.GetSelectedRows();
    if (!selected || selected->GetCount() > 0) {
        reportControl.Copy();
        return;
    }
    CXTPReportRows* rows = reportControl.GetRows();
    if (!rows)
        return;
    for (int i = 0; i < rows->GetCount(); ++i)
        selected->Select(rows->GetAt(i));
    reportControl.Copy();
}

void FeatureReportDlg::selectAllRows() {
    if (!featureSchema(document))
        return;
    CXTPReportRows* rows = reportControl.GetRows();
    CXTPReportSelectedRows* selected = reportControl.GetSelectedRows();
    if (!rows || !reportControl.GetRecords() || !selected || rows->GetCount() == 0)
        return;
    for (int i = 0; i < rows->GetCount(); ++i)
        selected->Select(rows->GetAt(i));
}

// ---- the table

void FeatureReportDlg::createColumns(double width) {
    int index = 0;
    for (Column const& c : kColumns) {
        reportControl.AddColumn(new CXTPReportColumn(index++, text(c.caption).c_str(),
                                                     static_cast<int>(width * c.factor), TRUE, -1,
                                                     TRUE, TRUE));
    }
}

void FeatureReportDlg::fillRecords() {
    std::shared_ptr<qrxsg::SCFeatures> schema = featureSchema(document);
    if (!schema || !dataModel)
        return;
    // Each listed feature gives one id and at most one record: no rehashing while filling.
    recordById.reserve(schema->featuresById.size());
    idsByRecord.reserve(schema->featuresById.size());
    for (qrxsg::ComponentFeatures const& component : schema->components) {
        std::vector<FeatureRow> rows;
        dataModel->getComponentRows(component.name, rows);
        for (FeatureRow const& row : rows) {
            CXTPReportRecord* record = reportControl.AddRecord(new CXTPReportRecord);
            record->SetExpanded(FALSE);
            for (int c = 0; c < static_cast<int>(sizeof kColumns / sizeof kColumns[0]); ++c) {
                std::wstring const& value = rowValue(row, kColumns[c].key);
                if (c == kCountColumn) {
                    int count = 0;
                    parseInt(value, &count);
                    record->AddItem(new CXTPReportRecordItemNumber(count));
                } else if (c == kPositionsColumn && !value.empty()) {
                    // The positions text ends with a line feed.
                    record->AddItem(
                        new CXTPReportRecordItemText(value.substr(0, value.size() - 1).c_str()));
                } else {
                    record->AddItem(new CXTPReportRecordItemText(value.c_str()));
                }
            }
            addRecordIds(record->GetIndex(), rowValue(row, kRowFeatureID));
        }
    }
}

void FeatureReportDlg::addRecordIds(int recordIndex, std::wstring const& idList) {
    std::vector<int> ids;
    for (std::wstring const& piece : qrxsgutils::StringUtils::tokenize(idList, L",")) {
        // The data model writes decimal ids only; anything else is skipped, not thrown.
        int id = 0;
        if (!parseInt(piece, &id))
            continue;
        ids.push_back(id);
        recordById.emplace(id, recordIndex);
    }
    idsByRecord[recordIndex] = std::move(ids);
}

// ---- highlight synchronisation

void FeatureReportDlg::highlightSelectedFeatures(NMHDR*, LRESULT* pResult) {
    if (pResult)
        *pResult = 0;
    std::shared_ptr<qrxsg::SCFeatures> schema = featureSchema(document);
    if (!schema)
        return;
    if (!schema->browserHighlight) {
        // The current highlight was made elsewhere: it is not ours to take back.
        lastHighlight.clear();
        schema->browserHighlight = true;
    }
    CXTPReportSelectedRows* selected = reportControl.GetSelectedRows();
    if (!selected || selected->GetCount() == 0)
        return;
    if (!qrxviz::FeatureHighlightUtils::removeComponentSelection(document, pluginGuid))
        return;
    if (!qrxviz::FeatureHighlightUtils::unhighlightFeatureSelection(document, lastHighlight, true))
        return;
    lastHighlight.clear();
    for (int i = 0; i < selected->GetCount(); ++i) {
        CXTPReportRow* row = selected->GetAt(i);
        CXTPReportRecord* record = row ? row->GetRecord() : nullptr;
        if (!record)
            continue;
        auto ids = idsByRecord.find(record->GetIndex());
        if (ids == idsByRecord.end())
            continue;
        for (int id : ids->second) {
            lastHighlight.push_back(id);
            auto feature = schema->featuresById.find(id);
            if (feature != schema->featuresById.end() && feature->second)
                lastHighlight.insert(lastHighlight.end(), feature->second->relatedIds.begin(),
                                     feature->second->relatedIds.end());
        }
    }
    qrxviz::FeatureHighlightUtils::highlightFeatureSelection(document, lastHighlight, true);
}

// Called by the kit's event dispatcher, which is not built to take an exception: an event whose
// handling fails is not handled.
HPS::EventHandler::HandleResult FeatureReportDlg::Handle(HPS::Event const* event) try {
    if (!event || event->GetClassID() != highlightEventType())
        return HandleResult::NotHandled;
    if (!document || document->GetCanvas().Empty())
        return HandleResult::NotHandled;
    auto const* highlight = static_cast<HPS::ComponentHighlightEvent const*>(event);
    using Action = HPS::ComponentHighlightEvent::Action;
    if (highlight->action != Action::AddHighlight && highlight->action != Action::RemoveHighlight)
        return HandleResult::NotHandled;
    HPS::ComponentPath const& path = highlight->path;
    if (path.Size() == 0 || path.GetKeyPaths().empty())
        return HandleResult::NotHandled;
    HPS::Component::ComponentType const type = path.GetComponents().front().GetComponentType();
    bool const faceOrEdge = type == 0x5004 || type == 0x5007;
    if (highlight->action == Action::AddHighlight) {
        if (!faceOrEdge)
            return HandleResult::NotHandled;
        selectHighlightedRows(true);
        return HandleResult::Handled;
    }
    if (faceOrEdge)
        selectHighlightedRows(false);
    return HandleResult::Handled;
} catch (...) {
    return HandleResult::NotHandled;
}

bool FeatureReportDlg::selectHighlightedRows(bool select) {
    std::shared_ptr<qrxsg::SCFeatures> schema = featureSchema(document);
    if (!schema)
        return false;
    if (schema->browserHighlight)
        return true;
    CXTPReportSelectedRows* selected = reportControl.GetSelectedRows();
    if (!select) {
        if (selected && selected->GetCount() > 0)
            selected->Clear();
        return true;
    }
    CXTPReportRows* rows = reportControl.GetRows();
    CXTPReportRecords* records = reportControl.GetRecords();
    for (int id : schema->highlightedIds) {
        auto found = recordById.find(id);
        if (found == recordById.end())
            continue;
        if (!records || found->second < 0 || found->second >= records->GetCount())
            continue;
        CXTPReportRow* row = rows ? rows->Find(records->GetAt(found->second)) : nullptr;
        if (row && selected && !selected->Contains(row)) {
            selected->Select(row);
            reportControl.EnsureVisible(row);
        }
    }
    return true;
}

void FeatureReportDlg::forgetHighlight() {
    lastHighlight.clear();
}
