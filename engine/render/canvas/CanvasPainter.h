#pragma once
// Draws the UI canvases on top of the cameras, bottom first as the UI's draw list orders them: images (simple,
// sliced, and filled horizontally, vertically or radially), raw images and texts (DejaVu glyphs placed in the lines
// the UI laid out, rich-text colours per run), each in its masks' clip and with its canvas groups' alpha.
// Tiled images are drawn stretched. Linking this library registers it with the OpenGL renderer.
#include <array>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace engine {
class Graphic;
class Image;
class RawImage;
class Text;
namespace gl {
class GlRenderer;
}

class CanvasPainter {
 public:
  static void Draw(gl::GlRenderer& renderer);
  // The polygon of a radial fill in 0..1 coordinates of the rectangle, centre first (empty when nothing shows).
  static std::vector<Vector2> RadialFill(int method, int origin, bool clockwise, float amount);

 private:
  static void DrawImage(gl::GlRenderer& r, const Image& image);
  static void DrawRawImage(gl::GlRenderer& r, const RawImage& image);
  static void DrawText(gl::GlRenderer& r, const Text& text);
};

}  // namespace engine
