#pragma once

#include <memory>

#include <qrx/IApplication.h>
#include <qrx/IDocument.h>
#include <qrx/SCApplication.h>
#include <qrxui/Hint.h>

// The hints the plug-in sends: its pane was closed (the host passes it back as a request to close
// the pane), and the document's feature data changed.
const short kPaneClosedHint = 17816;
const short kFeaturesChangedHint = 57;

// Hands the host hint `code` for the document to the view of the schema's application, when the
// application and its view are there; whether it was handed over.
inline bool sendHostHint(qrx::SCApplication const& app, short code,
                         std::shared_ptr<qrx::IDocument> const& document) {
    qrxui::Hint hint(code, document);
    if (!app.application)
        return false;
    std::shared_ptr<qrx::IView> view = app.application->getView();
    if (!view)
        return false;
    view->OnUpdate(&hint);
    return true;
}
