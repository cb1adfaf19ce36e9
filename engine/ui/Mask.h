#pragma once
// Clips the graphics below it to its rectangle, for drawing and for pointers.
#include "engine/core/Rect.h"
#include "engine/object/Component.h"

namespace engine {

class Mask : public Behaviour {
  ENGINE_TYPE(Mask, Behaviour)
 public:
  static void Reflect(TypeInfo& t);

  bool showMaskGraphic = true;

  // The mask's rectangle on screen (axis-aligned bounds of its corners).
  Rect ScreenRect() const;
};

}  // namespace engine
