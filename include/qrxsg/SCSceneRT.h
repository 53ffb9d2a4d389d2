#pragma once

#include <vector>

#include <qrx/Api.h>
#include <qrxmath/Tuple.h>
#include <qrxsg/Container.h>
#include <qrxsg/PairT.h>
#include <qrxsg/Schema.h>

namespace qrxsg {

// Schema 42: what the renderer draws, as items grouped by kind of geometry.
class QRX_HOST_API SCSceneRT : public Schema {
  public:
    // An item's world matrix and the index of its geometry.
    using Item = PairT<qrxmath::Tuple<float, 16>, int>;

    // Item flag: the item's matrix changed since the renderer last uploaded it.
    static constexpr unsigned char kMatrixChanged = 0x01;

    struct ItemGroup {
        // Node id to the ids of the node's items.
        Container<int, std::vector<int>> nodeItems;
        // Item id to the item.
        Container<int, Item> items;
        // Item id to the item's flags.
        Container<int, unsigned char> itemFlags;
    };

    SCSceneRT();
    ~SCSceneRT() override;
    short type() const override;
    // Sizes the node tables of the three groups for `size` nodes.
    void resize(unsigned size) override;

    ItemGroup faces;
    ItemGroup edges;
    ItemGroup points;
};

}  // namespace qrxsg
