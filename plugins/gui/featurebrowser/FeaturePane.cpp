#include "FeaturePane.h"

#include <exception>

#include <qrx/IApplication.h>
#include <qrx/SCApplication.h>
#include <qrxsgutils/ResourceLoader.h>

#include "DocumentSchema.h"
#include "FeatureReportDlg.h"
#include "Featurebrowser.h"
#include "HostHints.h"
#include "SchemaNumbers.h"

namespace {

const unsigned kCaption = 112;
const UINT kReportTemplate = 145;
// The report window covers the pane from its top-left corner, shown, without taking the focus.
const UINT kReportPlacement = SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOZORDER;

}  // namespace

IMPLEMENT_DYNAMIC(FeaturePane, CDockablePane)

BEGIN_MESSAGE_MAP(FeaturePane, CDockablePane)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

FeaturePane::FeaturePane()
    : notifyOnHide(false), guid(kFeaturebrowserGuid), reportRect{0, 0, 0, 0}, savingState(false) {}

FeaturePane::~FeaturePane() {
    notifyOnHide = false;
    document.reset();
    reportWindow.reset();
}

BOOL FeaturePane::createPane(const RECT& rect, CWnd* parent, UINT id) {
    std::wstring caption = qrxsgutils::ResourceLoader::getString(kFeaturebrowserModule, kCaption);
    return CDockablePane::Create(caption.c_str(), parent, rect, TRUE, id, WS_CHILD | CBRS_LEFT,
                                 AFX_CBRS_REGULAR_TABS, AFX_DEFAULT_DOCKING_PANE_STYLE, nullptr);
}

LRESULT FeaturePane::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Windows cannot carry an exception back to the host: a handler that fails ends there.
    try {
        return CDockablePane::WindowProc(message, wParam, lParam);
    } catch (...) {
        return 0;
    }
}

int FeaturePane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    return CDockablePane::OnCreate(lpCreateStruct) == -1 ? -1 : 0;
}

void FeaturePane::OnSize(UINT nType, int cx, int cy) {
    CDockablePane::OnSize(nType, cx, cy);
    if (reportWindow && reportWindow->GetSafeHwnd())
        reportWindow->SetWindowPos(this, 0, 0, cx, cy, kReportPlacement);
}

void FeaturePane::attachReportWindow(std::shared_ptr<qrx::IDocument> doc,
                                     std::shared_ptr<FeatureDataModel>& dataModel) {
    // A new report window shows the document it is given: the data model handed with it was
    // built for that document, which need not be the one first attached.
    if (!document || (doc && !reportWindow))
        document = std::move(doc);
    if (!document)
        return;
    if (!reportWindow) {
        reportWindow = std::make_shared<FeatureReportDlg>(guid, document);
        reportWindow->setDataModel(dataModel);
        reportWindow->Create(kReportTemplate, this);
        // A window whose table could not be filled is gone: the attach fails with it.
        if (reportWindow->initFailure)
            std::rethrow_exception(reportWindow->initFailure);
        reportWindow->ShowWindow(SW_SHOW);
        reportWindow->GetWindowRect(&reportRect);
    }
    RECT pane{0, 0, 0, 0};
    GetWindowRect(&pane);
    int width = pane.right - pane.left;
    int height = pane.bottom - pane.top;
    CDockablePane::OnSize(0, width, height);
    if (reportWindow->GetSafeHwnd())
        reportWindow->SetWindowPos(this, 0, 0, width, height, kReportPlacement);
}

void FeaturePane::dropReportWindow() {
    if (!document || !reportWindow)
        return;
    notifyOnHide = false;
    reportWindow->DestroyWindow();
    reportWindow.reset();
}

void FeaturePane::getReportRect(RECT& out) {
    if (reportWindow && reportWindow->GetSafeHwnd())
        out = reportRect;
}

void FeaturePane::setNotifyOnHide(bool notify) {
    notifyOnHide = notify;
}

void FeaturePane::OnShowWindow(BOOL bShow, UINT nStatus) {
    CDockablePane::OnShowWindow(bShow, nStatus);
    if (savingState || bShow || !notifyOnHide)
        return;
    notifyOnHide = false;
    CDockablePane::ShowPane(FALSE, FALSE, FALSE);
    // A hide before the first attach has no document to announce it with.
    if (!document)
        return;
    auto app = documentSchema<qrx::SCApplication>(*document, kApplicationSchema);
    if (!app)
        return;
    sendHostHint(*app, kPaneClosedHint, document);
    ::InvalidateRect(GetSafeHwnd(), nullptr, TRUE);
}

BOOL FeaturePane::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_KEYDOWN &&
        (pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_CANCEL)) {
        CDockablePane::ShowPane(FALSE, FALSE, FALSE);
        return TRUE;
    }
    return CDockablePane::PreTranslateMessage(pMsg);
}

void FeaturePane::ShowPane(BOOL bShow, BOOL bDelay, BOOL bActivate) {
    if (m_pOwnerDoc && document)
        CDockablePane::ShowPane(bShow, bDelay, bActivate);
}

BOOL FeaturePane::SaveState(LPCTSTR lpszProfileName, int nIndex, UINT uiID) {
    savingState = true;
    if (m_pOwnerDoc)
        CDockablePane::SaveState(lpszProfileName, nIndex, uiID);
    return TRUE;
}

// The host's docking manager is not built to take an exception: a load that fails keeps the pane
// as it is, as one without a model does.
BOOL FeaturePane::LoadState(LPCTSTR lpszProfileName, int nIndex, UINT uiID) try {
    savingState = false;
    if (m_pOwnerDoc && !m_pOwnerDoc->GetCADModel().Empty())
        CDockablePane::LoadState(lpszProfileName, nIndex, uiID);
    return TRUE;
} catch (...) {
    return TRUE;
}
