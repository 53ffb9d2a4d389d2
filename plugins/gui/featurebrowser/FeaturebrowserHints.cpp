// The host's hints: a newly opened document, the pane hidden or closed on request, and the
// developer-mode run.
#include "Featurebrowser.h"

#include <qrx/FileUtils.h>
#include <qrx/SCApplication.h>
#include <qrxsg/SCInfo.h>

#include "DocumentSchema.h"
#include "FeatureReportDlg.h"
#include "HostHints.h"
#include "SchemaNumbers.h"

namespace {

const short kDocumentOpened = 3;
const short kDocumentHint1 = 1;
const short kDocumentHint8 = 8;
const short kDocumentHint25 = 25;
const short kHidePane = 5;
const short kClosePaneReset = 19;
const short kFeatureAutomation = 51;

}  // namespace

// Nothing may reach the host, whose views are not built to take an exception: a hint that fails
// ends where it failed (an import that fails ends as a failed import, in importFeatures).
void Featurebrowser::OnUpdate(qrx::IHint* hint) try {
    if (!hint)
        return;
    qrx::IHintSource const* source = hint->getSource();
    std::shared_ptr<qrx::IDocument> current = source ? source->getDocument() : nullptr;
    if (!current)
        return;
    auto app = documentSchema<qrx::SCApplication>(*current, kApplicationSchema);

    // The code is read again at each test, as the host's views do.
    if (hint->getType() == kDocumentOpened || hint->getType() == kDocumentHint1 ||
        hint->getType() == kDocumentHint8 || hint->getType() == kDocumentHint25) {
        if (hint->getType() != kDocumentOpened)
            return;
        if (app) {
            if (app->appState)
                app->appState->pluginEntries.push_back({id().toString(), 0});
            applyPreferences();
            if (app->appState)
                app->appState->readFeatureTrees = readFeatureTrees;
        }
        std::shared_ptr<qrx::IDocument> opened = hint->getDocument();
        auto info = opened ? documentSchema<qrxsg::SCInfo>(*opened, kInfoSchema) : nullptr;
        if (!info)
            return;
        is2D = qrx::FileUtils::is2DFile(info->file()) != 0;
        featuresImported = false;
        dataModelBuilt = false;
        if (pane.reportWindow)
            pane.reportWindow->forgetHighlight();
        pane.setNotifyOnHide(true);
        paneOpen = false;
        // A pane that was shown announces its hiding with hint 17816.
        hideFeaturesTab();
        document = current;
        if (!featuresImported || readFeatureTrees)
            importFeatures();
    } else if (hint->getType() == kHidePane) {
        if (pane.reportWindow)
            pane.dropReportWindow();
        pane.ShowPane(FALSE, FALSE, FALSE);
    } else if (hint->getType() == kClosePaneReset) {
        paneOpen = false;
        pane.dropReportWindow();
        pane.ShowPane(FALSE, FALSE, FALSE);
    } else if (hint->getType() == kPaneClosedHint && app) {
        ClosePane(hostApplication(app.get()));
    } else if (qrx::DevModeFlagServives::isFeatureAutomationEnabled() &&
               hint->getType() == kFeatureAutomation) {
        runFeatureAutomation();
    }
} catch (...) {
}
