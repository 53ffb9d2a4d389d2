#pragma once

#include <memory>

#include <qrx/IApplication.h>
#include <qrx/IDocument.h>
#include <qrx/SCApplication.h>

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
