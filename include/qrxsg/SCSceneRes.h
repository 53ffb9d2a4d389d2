#pragma once

#include <qrx/Api.h>
#include <qrxsg/Container.h>
#include <qrxsg/Schema.h>
#include <qrxsg/Transform.h>

namespace qrxsg {

// Schema 41: the scene's shared resources.
class QRX_HOST_API SCSceneRes : public Schema {
  public:
    SCSceneRes();
    ~SCSceneRes() override;
    short type() const override;
    // Sizes both transform tables for `size` transforms.
    void resize(unsigned size) override;

    // Transform id to the transform as the model was loaded.
    Container<int, Transform> originalTransforms;
    // Transform id to the transform as it stands now, after the user's moves.
    Container<int, Transform> currentTransforms;
};

}  // namespace qrxsg
