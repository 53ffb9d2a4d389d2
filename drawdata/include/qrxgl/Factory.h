#pragma once

#include <memory>

#include <qrxgl/Api.h>
#include <qrxsg/IFactory.h>

namespace qrxgl {

// A new scene-data factory of the renderer layer, each with a new factory of the data library
// behind it, to which it hands every request unchanged.
QRXGL_API std::shared_ptr<qrxsg::IFactory> createFactory();

}  // namespace qrxgl
