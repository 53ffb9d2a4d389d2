#pragma once

#include <memory>

#include <qrx/IApplication.h>
#include <qrx/IDocument.h>
#include <qrx/SCApplication.h>
#include <qrxui/Hint.h>

// The document's schema of that number as the class that number stands for; empty when the
// document holds none or one of another class.
template <typename T>
std::shared_ptr<T> documentSchema(qrx::IDocument const& document, short number) {
    return std::dynamic_pointer_cast<T>(document.getSchema(number));
}

// The host application of an application schema, shared without owning it; empty when there
// is none.
inline std::shared_ptr<qrx::IApplication> hostApplication(qrx::SCApplication const* app) {
    if (!app || !app->application)
        return nullptr;
    return std::shared_ptr<qrx::IApplication>(app->application, qrx::NULLDeleter());
}

// The hints the plug-in sends: its pane was closed (the host passes it back as a request to close
// the pane), and the document's feature data changed.
const short kPaneClosedHint = 17816;
const short kFeaturesChangedHint = 57;

// Hands the host hint `code` for the document to the view of the schema's application, when the
// application and its view are there.
inline void sendHostHint(qrx::SCApplication const& app, short code,
                         std::shared_ptr<qrx::IDocument> const& document) {
    qrxui::Hint hint(code, document);
    if (!app.application)
        return;
    if (std::shared_ptr<qrx::IView> view = app.application->getView())
        view->OnUpdate(&hint);
}
