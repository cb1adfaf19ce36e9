#pragma once
// Where OpenGL draws: an off-screen context (EGL, no display) or a window (SDL2). The renderer asks it for the
// framebuffer the screen is and for showing a finished frame.
#include <string>

namespace engine::gl {

class GlContext {
 public:
  virtual ~GlContext() = default;
  virtual std::string Describe() const = 0;
  virtual bool MakeCurrent() = 0;
  // The screen's framebuffer (0 for a window's own) and its size in pixels.
  virtual bool HasWindow() const = 0;
  virtual void DrawableSize(int& width, int& height) const = 0;
  // Applies a requested screen size (a window resizes; an off-screen screen is re-made by the renderer).
  virtual void RequestSize(int width, int height, bool fullScreen) = 0;
  virtual void Swap() = 0;
};

}  // namespace engine::gl
