/*
 * Projects the corners of the mask's rectangle to the screen, through the event camera of the
 * canvas found above it, and returns the box around them. A plain transform gives an empty
 * rectangle.
 */
#include "engine/ui/Mask.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Mask::Reflect(TypeInfo& t) { t.Field("showMaskGraphic", &Mask::showMaskGraphic); }

Rect Mask::ScreenRect() const {
  auto* rt = dynamic_cast<RectTransform*>(transform());
  if (!rt) return Rect();
  Canvas* canvas = GetComponentInParent<Canvas>();
  const CameraProjection* cam = canvas ? canvas->EventCamera() : nullptr;
  auto world = rt->GetWorldCorners();
  // Starting from a real corner keeps the screen origin out of the box.
  Vector2 lo = RectTransformUtility::WorldToScreenPoint(cam, world[0]), hi = lo;
  for (const auto& w : world) {
    Vector2 p = RectTransformUtility::WorldToScreenPoint(cam, w);
    lo = Vector2::Min(lo, p);
    hi = Vector2::Max(hi, p);
  }
  return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

}  // namespace engine
