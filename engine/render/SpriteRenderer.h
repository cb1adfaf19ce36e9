#pragma once
// Draws a sprite as a quad in the object's x-y plane, sized by its pixels per unit, tinted by `color`.
#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
  ENGINE_TYPE(SpriteRenderer, Renderer)
 public:
  static void Reflect(TypeInfo& t);

  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;

  Bounds localBounds() const override;
};

}  // namespace engine
