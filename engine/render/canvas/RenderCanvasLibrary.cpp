/*
 * Registers the render and UI libraries, then gives CanvasPainter::Draw to the GL renderer as a
 * canvas drawer, all behind one process-wide flag.
 */
#include "engine/render/canvas/RenderCanvasLibrary.h"

#include <mutex>

#include "engine/render/RenderLibrary.h"
#include "engine/render/canvas/CanvasPainter.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/UiLibrary.h"

namespace engine {

void RegisterRenderCanvasLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterRenderLibrary();
    RegisterUiLibrary();
    gl::GlRenderer::RegisterCanvasDrawer(&CanvasPainter::Draw);
  });
}

}  // namespace engine
