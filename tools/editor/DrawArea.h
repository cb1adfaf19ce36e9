#pragma once
// Marks an area with a coloured box in the editor's scene view; nothing in the game.
#include "engine/core/Color.h"
#include "engine/object/Component.h"

class DrawArea : public engine::Behaviour {
  ENGINE_TYPE(DrawArea, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) { t.Field("AreaColor", &DrawArea::AreaColor); }
  engine::Color AreaColor{0, 1, 0, 1};
};
