#pragma once

#include <qrxgl/Api.h>

namespace qrxgl {

class IRenderContext;

// What a render context calls at the stages of its drawing surface; `context` is current
// during each call.
class QRXGL_API IRenderCallback {
  public:
    IRenderCallback();
    IRenderCallback(IRenderCallback const&);
    IRenderCallback& operator=(IRenderCallback const&);
    virtual ~IRenderCallback();

    // The surface was created.
    virtual void initialize(IRenderContext& context) = 0;
    // The surface got a new size, in pixels.
    virtual void resize(IRenderContext& context, int width, int height) = 0;
    // The surface wants a new frame.
    virtual void draw(IRenderContext& context) = 0;
};

}  // namespace qrxgl
