#pragma once
// Marks a canvas as one the event system casts pointers onto. It covers the graphics of its canvas and of nested
// canvases below it.
#include "engine/object/Component.h"

namespace engine {

class GraphicRaycaster : public Behaviour {
  ENGINE_TYPE(GraphicRaycaster, Behaviour)
 public:
  static void Reflect(TypeInfo& t);

  // Skip graphics seen from behind (a canvas turned away from its camera).
  bool ignoreReversedGraphics = true;
};

}  // namespace engine
