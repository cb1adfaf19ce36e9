/*
 * Registers the sprite renderer's fields and works out its local bounds from the sprite's rect,
 * pivot and scale.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/object/TypeInfo.h"

namespace engine {

void SpriteRenderer::Reflect(TypeInfo& t) {
  t.Field("sprite", &SpriteRenderer::sprite);
  t.Field("color", &SpriteRenderer::color);
  t.Field("flipX", &SpriteRenderer::flipX);
  t.Field("flipY", &SpriteRenderer::flipY);
}

Bounds SpriteRenderer::localBounds() const {
  if (!sprite) return {};
  const Rect r = sprite->rect();
  const float w = r.width / sprite->pixelsPerUnit(), h = r.height / sprite->pixelsPerUnit();
  const Vector2 p = sprite->pivot();
  // The pivot lies at the object's origin. A 200 by 100 pixel rect at 100 pixels per unit gives w
  // 2 and h 1; with pivot (0, 0) the centre is (1, 0.5).
  return Bounds(Vector3((0.5f - p.x) * w, (0.5f - p.y) * h, 0), Vector3(w, h, 0));
}

}  // namespace engine
