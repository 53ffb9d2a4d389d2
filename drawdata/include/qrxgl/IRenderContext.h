#pragma once

#include <qrxgl/Api.h>

namespace qrxgl {

class IRenderCallback;

// A drawing surface and the graphics context that draws into it.
class QRXGL_API IRenderContext {
  public:
    // Bit depths that drawing surfaces are created with.
    static const unsigned int colorDepth;
    static const unsigned int zDepth;
    static const unsigned int stencilDepth;

    IRenderContext();
    IRenderContext(IRenderContext const&);
    IRenderContext& operator=(IRenderContext const&);
    virtual ~IRenderContext();

    // Makes the context current on the calling thread; false when it cannot be.
    virtual bool makeCurrent() = 0;
    virtual void doneCurrent() = 0;
    // Shows the frame that was drawn.
    virtual void swapBuffers() = 0;
    // The surface's size in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
    // The callback to call at the surface's stages (none: null). The caller keeps it alive.
    virtual void setCallback(IRenderCallback* callback) = 0;
};

}  // namespace qrxgl
