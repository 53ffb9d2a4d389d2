#pragma once

#include <qrx/Api.h>
#include <qrxsg/Container.h>
#include <qrxsg/Schema.h>

namespace qrxsg {

// Schema 40: the scene's node tables. A node's id is its position in these tables.
class QRX_HOST_API SCSceneTopo : public Schema {
  public:
    SCSceneTopo();
    ~SCSceneTopo() override;
    short type() const override;
    // Sizes both node tables for `size` nodes.
    void resize(unsigned size) override;

    // Node id to the id of its transform in the scene resources.
    Container<int, int> nodeTransforms;
    // Node id to the index of its bounding box in the renderer's box table.
    Container<int, int> nodeBoxes;
};

}  // namespace qrxsg
