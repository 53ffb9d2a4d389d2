#pragma once

#include <qrxgl/Api.h>

namespace qrxgl {

class IRenderContext;

// Draws the scene.
class QRXGL_API IRenderer {
  public:
    IRenderer();
    IRenderer(IRenderer const&);
    IRenderer& operator=(IRenderer const&);
    virtual ~IRenderer();

    // Draws one frame into `context`, which is current.
    virtual void render(IRenderContext& context) = 0;
};

}  // namespace qrxgl
