#include "SCFactory.h"

#include <qrxgl/Factory.h>

namespace qrxgl {

SCFactory::SCFactory() : factory_(qrxsg::createFactory()) {}

SCFactory::~SCFactory() {
    factory_.reset();
}

std::shared_ptr<qrxsg::Schema> SCFactory::create(short type, unsigned size) {
    return factory_->create(type, size);
}

std::shared_ptr<qrxsg::IFactory> createFactory() {
    return std::shared_ptr<qrxsg::IFactory>(new SCFactory);
}

}  // namespace qrxgl
