// The feature import step: whether features can be shown for the open model file, and the
// import of its feature trees into the document's feature schema.
#include "Featurebrowser.h"

#include <XTToolkitPro.h>
#include <afxwin.h>
#include <qrx/FilePath.h>
#include <qrx/SCApplication.h>
#include <qrxexchange/FeaturePopulator.h>
#include <qrxsg/SCFeatures.h>
#include <qrxsg/SCInfo.h>
#include <qrxsgutils/ResourceLoader.h>

#include "DocumentSchema.h"
#include "HostHints.h"
#include "PatternCounts.h"
#include "SchemaNumbers.h"

namespace {

using qrxsgutils::ResourceLoader;
using Format = HPS::Exchange::File::Format::Type;

const unsigned kFormatRefusedText = 139;  // features only for CATIA, NX, Creo and Solidworks
const unsigned kNotImportedText = 134;
const unsigned kSettingsText = 166;
const int kSettingsButton = 167;
const int kDialogWidth = 190;

}  // namespace

bool Featurebrowser::canShowFeatures() {
    if (!document)
        return false;
    auto info = documentSchema<qrxsg::SCInfo>(*document, kInfoSchema);
    if (!info)
        return false;
    applyPreferences();

    Format format;
    try {
        qrx::FilePath file(info->file());
        format = HPS::Exchange::File::GetFormat(HPS::UTF8(file.getPath()));
    } catch (HPS::IOException const& e) {
        OutputDebugStringA(e.what());
        return false;
    }

    // 2D drawings and meshes carry no feature trees: refused without a word.
    if (format == Format::DWG || format == Format::DXF)
        return false;
    if (format == Format::STL)
        return false;
    if (format == Format::STEP) {
        std::wstring text = ResourceLoader::getString(kFeaturebrowserModule, kFormatRefusedText);
        AfxMessageBox(text.c_str(), MB_OK, 0);
        return false;
    }
    if (!readFeatureTrees) {
        showNotImportedDialog();
        return false;
    }
    return true;
}

void Featurebrowser::showNotImportedDialog() {
    std::wstring content = ResourceLoader::getString(kFeaturebrowserModule, kNotImportedText);
    std::wstring settings = ResourceLoader::getString(kFeaturebrowserModule, kSettingsText);
    CWinThread* thread = AfxGetThread();
    CXTPTaskDialog dialog(thread ? thread->GetMainWnd() : nullptr);
    dialog.AddButton(settings.c_str(), kSettingsButton);
    dialog.SetContent(content.c_str());
    dialog.SetMainIcon(TD_WARNING_ICON);
    dialog.SetWidth(kDialogWidth, 0);
    dialog.EnableCancellation(TRUE);
    if (dialog.DoModal() != kSettingsButton || !document)
        return;

    auto app = documentSchema<qrx::SCApplication>(*document, kApplicationSchema);
    if (!app)
        return;
    if (app->appState)
        app->appState->settingsRequest = 1;
    if (auto application = hostApplication(app.get()))
        application->openSettings();
}

namespace {

// The import of the document's feature trees, hint 57 and the pattern step.
A3DStatus importInto(Featurebrowser& plugin, std::shared_ptr<qrx::IDocument> const& doc) {
    // The document keeps one feature schema, which views and data models share: refill it.
    auto features = documentSchema<qrxsg::SCFeatures>(*doc, kFeatureSchema);
    if (features) {
        features->cleanup();
    } else {
        features = std::shared_ptr<qrxsg::SCFeatures>(new qrxsg::SCFeatures());
        doc->setSchema(kFeatureSchema, features);
    }

    qrxexchange::FeaturePopulator populator(doc->GetCADModel(), doc);
    A3DStatus status = populator.populate();
    if (status != A3D_SUCCESS)
        return status;
    plugin.featuresImported = true;

    auto app = documentSchema<qrx::SCApplication>(*doc, kApplicationSchema);
    if (!app || !sendHostHint(*app, kFeaturesChangedHint, doc))
        return status;

    if (hasPatterns(features)) {
        // Without a file-information schema the code is that of a fresh one.
        auto info = documentSchema<qrxsg::SCInfo>(*doc, kInfoSchema);
        applyPatternCounts(info ? info->infoCode : 0, features);
    }
    return status;
}

}  // namespace

A3DStatus Featurebrowser::importFeatures() {
    // Held for the whole step: the view's hint handling may replace the plug-in's document.
    std::shared_ptr<qrx::IDocument> doc = document;
    if (!doc)
        return A3D_ERROR;
    bool const imported = featuresImported;
    try {
        return importInto(*this, doc);
    } catch (...) {
        // Nothing may reach the host (a crafted model can exhaust the memory): the step ends as
        // a failed import, the flag as it was (unless the view's hint handling has moved the
        // plug-in to another document meanwhile) and the schema emptied rather than left with
        // counts that the pattern step had not finished.
        if (document == doc)
            featuresImported = imported;
        if (auto features = documentSchema<qrxsg::SCFeatures>(*doc, kFeatureSchema))
            features->cleanup();
        return A3D_ERROR;
    }
}
