#include <sim/import.h>

#include <qrxsg/SCInfo.h>
#include <sim/model.h>

#include "model_description.h"
#include "utf.h"

namespace sim {

std::shared_ptr<Document> loadDocument(std::string const& path) {
    std::wstring file = qrxplat::fromUtf8(path);
    int infoCode = 0;
    try {
        infoCode = qrxplat::readModelDescription(file).infoCode;
    } catch (qrxplat::DescriptionError const&) {
        // The kit reports it when the plug-in asks about the model.
    }
    auto document = makeDocument();
    document->setCADModel(openModel(path));
    document->setSchema(qrxsg::SCInfo::kNumber, std::make_shared<qrxsg::SCInfo>(file, infoCode));
    return document;
}

}  // namespace sim
