#pragma once
// Every drawn graphic of every canvas, bottom first: canvases by group (camera and world canvases, then overlay
// canvases), then sort order; inside a canvas, hierarchy order. A nested canvas that overrides sorting is placed
// by its own order. The renderer draws this list; the event system casts pointers onto it from the top.
#include <vector>

namespace engine {

class Canvas;
class Graphic;

struct UIDrawItem {
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;  // the canvas whose order places the graphic
  Canvas* rootCanvas = nullptr;
};

class UIDrawList {
 public:
  // Valid until the hierarchy changes; build it anew each frame. Includes graphics hidden by a mask that does not
  // show its graphic (they still take pointers); Graphic::IsDrawn tells.
  static std::vector<UIDrawItem> Build();
};

}  // namespace engine
