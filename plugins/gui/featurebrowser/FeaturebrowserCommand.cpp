// The Features command: the pane toggled, the command's state, the host's request to close the
// pane, and the use of the command reported to the host.
#include "Featurebrowser.h"

#include <qrx/FileUtils.h>
#include <qrx/SCApplication.h>
#include <qrxsg/SCComprae.h>
#include <qrxsg/SCFeatures.h>
#include <qrxsg/SCInfo.h>

#include "DocumentSchema.h"
#include "SchemaNumbers.h"
#include "UsageTracker.h"

namespace {

const UINT kFeaturesCommand = 111;
const short kCompareSchema = 29;

}  // namespace

void Featurebrowser::OnCommand(HWND, UINT id, std::shared_ptr<qrx::IApplication> application) {
    if (!document || id != kFeaturesCommand)
        return;
    togglePane();
    recordCommandUse(kFeaturesCommand, application);
}

void Featurebrowser::togglePane() {
    if (!document || document->GetCADModel().Empty())
        return;
    UsageTracker::getInstance()->track(L"Tools", L"Features");
    if (!canShowFeatures())
        return;
    if (featuresImported && !hasAnyFeatures())
        return;
    bool const wasOpen = paneOpen;
    paneOpen = !paneOpen;
    (void)wasOpen;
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

void Featurebrowser::OnUpdateCommand(HWND, UINT id, qrxui::CommandState* state) {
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
}

void Featurebrowser::ClosePane(std::shared_ptr<qrx::IApplication>) {}

bool Featurebrowser::hideFeaturesTab() {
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
