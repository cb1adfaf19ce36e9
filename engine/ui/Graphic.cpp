/*
 * Works out where a graphic lies on screen, how it is tinted and clipped, and whether it is drawn
 * or hit. The answers are computed from the parent chain on each call, so no cached state has to
 * be refreshed when a canvas, group or mask changes.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Graphic::Reflect(TypeInfo& t) {
  t.Field("color", &Graphic::color);
  t.Field("raycastTarget", &Graphic::raycastTarget);
  t.Field("maskable", &Graphic::maskable);
}

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

// The search starts at the graphic's own object and skips disabled canvases, so the nearest
// enabled one counts.
Canvas* Graphic::canvas() const {
  for (Transform* t = transform(); t; t = t->parent())
    if (Canvas* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return c;
  return nullptr;
}

std::array<Vector2, 4> Graphic::ScreenCorners() const {
  // All corners stay zero when the object has no RectTransform.
  std::array<Vector2, 4> out{};
  RectTransform* rt = rectTransform();
  if (!rt) return out;
  Canvas* c = canvas();
  const CameraProjection* cam = c ? c->EventCamera() : nullptr;
  auto world = rt->GetWorldCorners();
  for (int i = 0; i < 4; ++i) out[i] = RectTransformUtility::WorldToScreenPoint(cam, world[i]);
  return out;
}

// The box around the four corners, which is larger than the graphic itself when it is rotated.
Rect Graphic::ScreenRect() const {
  auto c = ScreenCorners();
  Vector2 lo = c[0], hi = c[0];
  for (const auto& p : c) {
    lo = Vector2::Min(lo, p);
    hi = Vector2::Max(hi, p);
  }
  return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

Color Graphic::FinalColor(const Color& base) const {
  Color c{base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a};
  // Base alpha 0.8, tint alpha 0.5 and group alpha 0.5 give 0.2.
  c.a *= CanvasGroup::Combined(gameObject()).alpha;
  return c;
}

// Intersects the rectangles of all active masks above; a mask on the same object does not clip it.
// On false, `out` is left untouched.
bool Graphic::ClipRect(Rect& out) const {
  if (!maskable) return false;
  bool clipped = false;
  Transform* self = transform();
  for (Transform* t = self ? self->parent() : nullptr; t; t = t->parent()) {
    Mask* m = t->gameObject()->GetComponent<Mask>();
    if (!m || !m->isActiveAndEnabled()) continue;
    Rect r = m->ScreenRect();
    if (!clipped) {
      out = r;
      clipped = true;
    } else {
      out = Rect::MinMaxRect(std::max(out.xMin(), r.xMin()), std::max(out.yMin(), r.yMin()),
                             std::min(out.xMax(), r.xMax()), std::min(out.yMax(), r.yMax()));
      // Masks spanning x 0 to 100 and 150 to 200 do not overlap: the width comes out as 100 - 150
      // = -50 and is raised to 0.
      out.width = std::max(0.0f, out.width);
      out.height = std::max(0.0f, out.height);
    }
  }
  return clipped;
}

bool Graphic::IsDrawn() const {
  if (!isActiveAndEnabled() || !canvas()) return false;
  if (Mask* m = gameObject()->GetComponent<Mask>(); m && m->isActiveAndEnabled() && !m->showMaskGraphic) return false;
  return true;
}

bool Graphic::ContainsScreenPoint(const Vector2& p) const {
  Rect clip;
  if (ClipRect(clip) && !clip.Contains(p)) return false;
  // Tests the real quad, so the empty corners of a rotated graphic's bounding box are not hit.
  return RectTransformUtility::QuadContains(ScreenCorners(), p);
}

void Graphic::CrossFadeColor(const Color& target, float, bool, bool useAlpha) {
  // Only the tint changes, and `color` keeps its value. Without `useAlpha`, an alpha set by
  // CrossFadeAlpha survives.
  tint = Color(target.r, target.g, target.b, useAlpha ? target.a : tint.a);
}

void Graphic::CrossFadeAlpha(float alpha, float, bool) { tint.a = alpha; }

}  // namespace engine
