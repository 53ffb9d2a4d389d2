/*
 * Turns a file path into a document whose CAD model carries the description read from that file.
 * One overload reports a description that cannot be read and returns null; the other falls back to
 * a document without one. Both end in makeLoaded, which joins model, description and info schema.
 */
#include <sim/import.h>

#include <qrxsg/SCInfo.h>
#include <sim/model.h>

#include "hps_data.h"
#include "model_description.h"
#include "utf.h"
#include <schema_numbers.h>

namespace sim {

namespace {

// The document's model holds the description when it was read.
std::shared_ptr<Document> makeLoaded(
    std::string const& path, std::shared_ptr<qrxplat::StoredDescription const> description) {
    std::wstring file = qrxplat::fromFileName(path);
    auto document = makeDocument();
    HPS::CADModel model = openModel(path);
    // Has to come before the move in the next line, which empties `description`. Without a
    // description the code is 0.
    int const infoCode = description ? description->infoCode : 0;
    HPS::detail::ModelAccess::data(model)->description = std::move(description);
    document->setCADModel(model);
    document->setSchema(qrxplat::schema::kInfo, std::make_shared<qrxsg::SCInfo>(file, infoCode));
    return document;
}

}  // namespace

std::shared_ptr<Document> loadDocument(std::string const& path) {
    std::string error;
    if (auto document = loadDocument(path, error))
        return document;
    // The kit reports it when the plug-in asks about the model.
    return makeLoaded(path, nullptr);
}

std::shared_ptr<Document> loadDocument(std::string const& path, std::string& error) {
    std::shared_ptr<qrxplat::StoredDescription const> description;
    try {
        description = std::make_shared<qrxplat::StoredDescription const>(
            qrxplat::readStoredDescription(qrxplat::fromFileName(path)));
    } catch (qrxplat::DescriptionError const& e) {
        // Only a DescriptionError becomes an error text; other exceptions pass on to the caller.
        error = e.what();
        return nullptr;
    }
    error.clear();
    return makeLoaded(path, std::move(description));
}

}  // namespace sim
