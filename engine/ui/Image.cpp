/*
 * Works out what a straight fill shows and how large the active sprite wants to be.
 * FilledLocalRect and FilledUV must cut the same side by the same fraction, or the picture would
 * stretch or slide as the fill changes.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void Image::Reflect(TypeInfo& t) {
  t.Field("sprite", &Image::sprite);
  t.Field("type", &Image::type);
  t.Field("preserveAspect", &Image::preserveAspect);
  t.Field("fillCenter", &Image::fillCenter);
  t.Field("fillMethod", &Image::fillMethod);
  t.Field("fillAmount", &Image::fillAmount_);
  t.Field("fillClockwise", &Image::fillClockwise);
  t.Field("fillOrigin", &Image::fillOrigin);
}

void Image::SetFillAmount(float value) {
  // NaN fails comparisons, so a clamp could let it through; the previous amount stays.
  if (std::isnan(value)) return;
  fillAmount_ = Mathf::Clamp01(value);
}

Rect Image::FilledLocalRect() const {
  RectTransform* rt = rectTransform();
  Rect r = rt ? rt->rect() : Rect();
  if (type != Type::Filled || IsRadialFill()) return r;
  // Reflection binds the field itself, bypassing the setter's clamp.
  float f = Mathf::Clamp01(fillAmount_);
  if (fillMethod == FillMethod::Horizontal) {
    float w = r.width * f;
    // Origin 1 keeps the right edge fixed: width 200 at 0.25 starts 50 before xMax.
    return fillOrigin == 1 ? Rect(r.xMax() - w, r.y, w, r.height) : Rect(r.x, r.y, w, r.height);
  }
  float h = r.height * f;
  return fillOrigin == 1 ? Rect(r.x, r.yMax() - h, r.width, h) : Rect(r.x, r.y, r.width, h);
}

Rect Image::FilledUV() const {
  if (type != Type::Filled || IsRadialFill()) return Rect(0, 0, 1, 1);
  float f = Mathf::Clamp01(fillAmount_);
  if (fillMethod == FillMethod::Horizontal) return fillOrigin == 1 ? Rect(1 - f, 0, f, 1) : Rect(0, 0, f, 1);
  return fillOrigin == 1 ? Rect(0, 1 - f, 1, f) : Rect(0, 0, 1, f);
}

void Image::SetNativeSize() {
  const auto& s = activeSprite();
  RectTransform* rt = rectTransform();
  if (!s || !rt) return;
  // With the anchors together, sizeDelta is the full size.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta({s->width(), s->height()});
}

float Image::LayoutPreferredSize(int axis) const {
  const auto& s = activeSprite();
  if (!s) return 0.0f;
  return axis == 0 ? s->width() : s->height();
}

}  // namespace engine
