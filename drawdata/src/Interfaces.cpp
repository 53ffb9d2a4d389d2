#include <qrxgl/IRenderCallback.h>
#include <qrxgl/IRenderContext.h>
#include <qrxgl/IRenderer.h>

// The interfaces hold no state: their special members only set up the virtual table, and
// defining them here gives the interfaces one virtual table, in this library.

namespace qrxgl {

IRenderer::IRenderer() = default;
IRenderer::IRenderer(IRenderer const&) = default;
IRenderer& IRenderer::operator=(IRenderer const&) = default;
IRenderer::~IRenderer() = default;

IRenderCallback::IRenderCallback() = default;
IRenderCallback::IRenderCallback(IRenderCallback const&) = default;
IRenderCallback& IRenderCallback::operator=(IRenderCallback const&) = default;
IRenderCallback::~IRenderCallback() = default;

const unsigned int IRenderContext::colorDepth = 24;
const unsigned int IRenderContext::zDepth = 16;
const unsigned int IRenderContext::stencilDepth = 2;

IRenderContext::IRenderContext() = default;
IRenderContext::IRenderContext(IRenderContext const&) = default;
IRenderContext& IRenderContext::operator=(IRenderContext const&) = default;
IRenderContext::~IRenderContext() = default;

}  // namespace qrxgl
