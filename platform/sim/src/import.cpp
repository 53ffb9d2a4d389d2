#include <sim/import.h>

#include <qrxsg/SCInfo.h>
#include <sim/model.h>

#include "model_description.h"
#include "utf.h"
#include <schema_numbers.h>

namespace sim {

namespace {

std::shared_ptr<Document> makeLoaded(std::string const& path, int infoCode) {
    std::wstring file = qrxplat::fromFileName(path);
    auto document = makeDocument();
    document->setCADModel(openModel(path));
    document->setSchema(qrxplat::schema::kInfo, std::make_shared<qrxsg::SCInfo>(file, infoCode));
    return document;
}

}  // namespace

std::shared_ptr<Document> loadDocument(std::string const& path) {
    std::string error;
    if (auto document = loadDocument(path, error))
        return document;
    // The kit reports it when the plug-in asks about the model.
    return makeLoaded(path, 0);
}

std::shared_ptr<Document> loadDocument(std::string const& path, std::string& error) {
    int infoCode = 0;
    try {
        infoCode = qrxplat::readModelDescription(qrxplat::fromFileName(path)).infoCode;
    } catch (qrxplat::DescriptionError const& e) {
        error = e.what();
        return nullptr;
    }
    error.clear();
    return makeLoaded(path, infoCode);
}

}  // namespace sim
