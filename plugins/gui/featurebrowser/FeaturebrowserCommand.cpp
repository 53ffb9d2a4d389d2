// The Features command: the pane toggled, the command's state, the host's request to close the
// pane, and the use of the command reported to the host.
#include "Featurebrowser.h"

#include <qrx/FileUtils.h>
#include <qrx/SCApplication.h>
#include <qrxsg/SCComprae.h>
#include <qrxsg/SCFeatures.h>
#include <qrxsg/SCInfo.h>

#include <afxdockablepane.h>
#include <qrxsgutils/ResourceLoader.h>
#include <qrxui/CQOutlookTabCtrl.h>

#include "DocumentSchema.h"
#include "FeatureDataModel.h"
#include "FeatureReportDlg.h"
#include "SchemaNumbers.h"
#include "UsageTracker.h"

namespace {

using qrxsgutils::ResourceLoader;

const UINT kFeaturesCommand = 111;
const unsigned kFeaturesText = 112;  // the pane's tab caption

// Puts the plug-in's module in as MFC's resource handle for its lifetime, and the one it
// found back when it ends, whichever way the scope is left.
class ResourceHandleScope {
  public:
    explicit ResourceHandleScope(HINSTANCE module)
        : state_(AfxGetModuleState()), saved_(state_ ? state_->m_hCurrentResourceHandle : nullptr) {
        if (state_)
            state_->m_hCurrentResourceHandle = module;
    }
    ~ResourceHandleScope() {
        if (state_)
            state_->m_hCurrentResourceHandle = saved_;
    }
    ResourceHandleScope(ResourceHandleScope const&) = delete;
    ResourceHandleScope& operator=(ResourceHandleScope const&) = delete;

  private:
    AFX_MODULE_STATE* state_;
    HINSTANCE saved_;
};

}  // namespace

CRect Featurebrowser::floatRect(int screenWidth, RECT const& tab, RECT const& report) {
    int const width = report.right - report.left;
    int const height = report.bottom - report.top;
    // The halving truncates toward zero, as C++ division does.
    int const left = screenWidth + 120 - tab.right / 2 - width;
    return CRect(left, tab.top, left + width, tab.top + height + 30);
}

RECT Featurebrowser::tabControlRect() const {
    RECT rect{};
    if (outlookTabCtrl && outlookTabCtrl->GetSafeHwnd())
        outlookTabCtrl->GetWindowRect(&rect);
    return rect;
}

RECT Featurebrowser::reportRect() {
    RECT rect{};
    pane.getReportRect(rect);
    return rect;
}

// The host's calls let no exception out, as the host is not built to take one: a command that
// fails does nothing more, and a state query that fails writes nothing.
void Featurebrowser::OnCommand(HWND, UINT id, std::shared_ptr<qrx::IApplication> application) try {
    if (!document || id != kFeaturesCommand)
        return;
    togglePane();
    recordCommandUse(kFeaturesCommand, application);
} catch (...) {
}

void Featurebrowser::togglePane() {
    if (!document || document->GetCADModel().Empty())
        return;
    UsageTracker::getInstance()->track(L"Tools", L"Features");
    showToolsCategory();
    if (!canShowFeatures())
        return;
    if (featuresImported && !hasAnyFeatures())
        return;
    if (!paneOpen)
        pane.setNotifyOnHide(false);
    bool const wasOpen = paneOpen;
    paneOpen = !paneOpen;
    if (wasOpen) {
        pane.dropReportWindow();
        hideFeaturesTab();
        pane.setNotifyOnHide(false);
        return;
    }

    // An opening that fails half-way leaves the pane closed, as the use found it: not marked
    // open with nothing shown, and no report window of its making left without its table.
    bool const hadReportWindow = pane.reportWindow != nullptr;
    try {
        showToolsCategory();
        if (!dataModelBuilt)
            dataModel.reset();
        if (!dataModel) {
            dataModel = std::make_shared<FeatureDataModel>(document);
            dataModel->populate();
            dataModelBuilt = true;
        }
        pane.attachReportWindow(document, dataModel);
        pane.setNotifyOnHide(true);

        CRect const place =
            floatRect(GetSystemMetrics(SM_CXSCREEN), tabControlRect(), reportRect());
        FeatureReportDlg* window = pane.reportWindow.get();
        if (window && window->GetSafeHwnd() && !window->IsWindowVisible()) {
            pane.FloatPane(place, DM_STANDARD, false);
            pane.ShowPane(TRUE, FALSE, TRUE);
        }
    } catch (...) {
        paneOpen = false;
        if (!hadReportWindow)
            pane.dropReportWindow();
        pane.setNotifyOnHide(false);
        pane.ShowPane(FALSE, FALSE, FALSE);
        throw;
    }
}

bool Featurebrowser::hasAnyFeatures() {
    if (!document)
        return false;
    auto features = documentSchema<qrxsg::SCFeatures>(*document, kFeatureSchema);
    if (!features)
        return false;
    for (qrxsg::ComponentFeatures const& component : features->components) {
        if (!component.features.empty())
            return true;
    }
    return false;
}

void Featurebrowser::OnUpdateCommand(HWND, UINT id, qrxui::CommandState* state) try {
    if (!state)
        return;
    if (document && documentSchema<qrxsg::SCComprae>(*document, kCompareSchema)) {
        state->enabled = false;
        state->checked = false;
        return;
    }
    if (!document) {
        state->enabled = false;
        state->checked = false;
        return;
    }
    if (document->GetCADModel().Empty() || is2D || (readFeatureTrees && !hasAnyFeatures())) {
        state->enabled = false;
        return;
    }
    if (id != kFeaturesCommand)
        return;
    auto app = documentSchema<qrx::SCApplication>(*document, kApplicationSchema);
    auto info = documentSchema<qrxsg::SCInfo>(*document, kInfoSchema);
    if (!app || !info)
        return;
    if (app->appMode == 1 || qrx::FileUtils::is2DFile(info->file()) != 0) {
        state->enabled = false;
        return;
    }
    state->enabled = true;
    state->checked = paneOpen;
} catch (...) {
}

void Featurebrowser::ClosePane(std::shared_ptr<qrx::IApplication>) try {
    if (pane.reportWindow) {
        pane.dropReportWindow();
        paneOpen = false;
    } else {
        pane.setNotifyOnHide(false);
    }
    pane.ShowPane(FALSE, FALSE, FALSE);
} catch (...) {
}

bool Featurebrowser::hideFeaturesTab() {
    ResourceHandleScope const ownResources(GetModuleHandleW());
    std::wstring const caption = ResourceLoader::getString(kFeaturebrowserModule, kFeaturesText);
    if (outlookTabCtrl) {
        int const tabs = outlookTabCtrl->GetTabsNum();
        for (int i = 0; i < tabs; ++i) {
            CString label;
            outlookTabCtrl->GetTabLabel(i, label);
            if (_wcsicmp(label, caption.c_str()) == 0) {
                outlookTabCtrl->ShowTab(i, FALSE, TRUE, FALSE);
                break;
            }
        }
    }
    if (pane.GetSafeHwnd())
        pane.ShowPane(FALSE, FALSE, FALSE);
    return true;
}

void Featurebrowser::recordCommandUse(UINT id, std::shared_ptr<qrx::IApplication>) {
    if (!document)
        return;
    auto app = documentSchema<qrx::SCApplication>(*document, kApplicationSchema);
    if (!app || !app->application)
        return;
    qrx::ICommandRegistry* registry = app->application->getCommandRegistry();
    if (!registry)
        return;
    registry->recordCommand(id);
    registry->recordPlugin(std::wstring(name()));
}
