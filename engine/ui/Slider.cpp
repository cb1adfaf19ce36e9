/*
 * Maps a value in a range to anchors for the fill and handle, and maps pointer positions back to a
 * value. Presses and drags go through UpdateDrag to a fraction of the track, then through
 * SetNormalizedValue to Set, which clamps, stores, redraws and notifies. offset_ is set on each
 * accepted press and read by the drags that follow.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Slider::Reflect(TypeInfo& t) {
  t.Field("fillRect", &Slider::fillRect);
  t.Field("handleRect", &Slider::handleRect);
  t.Field("direction", &Slider::direction);
  t.Field("minValue", &Slider::minValue_);
  t.Field("maxValue", &Slider::maxValue_);
  t.Field("wholeNumbers", &Slider::wholeNumbers_);
  t.Field("value", &Slider::value_);
  t.Field("onValueChanged", &Slider::onValueChanged);
}

// NaN falls back to the minimum. The limits are sorted first, so a minimum above the maximum still
// clamps properly. Rounding comes last: in a range of 0 to 10, 12.4 becomes 10, and 3.7 becomes 4
// with whole numbers.
float Slider::ClampValue(float v) const {
  if (std::isnan(v)) v = minValue_;
  float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
  v = Mathf::Clamp(v, lo, hi);
  return wholeNumbers_ ? Mathf::Round(v) : v;
}

float Slider::value() const { return ClampValue(value_); }

// The stored value is clamped again under the new limit and a change is reported: with value 2,
// raising the minimum to 5 notifies with 5.
void Slider::SetMinValue(float v) {
  minValue_ = v;
  Set(value_, true);
}

void Slider::SetMaxValue(float v) {
  maxValue_ = v;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool v) {
  wholeNumbers_ = v;
  Set(value_, true);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const {
  if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
  return Mathf::InverseLerp(minValue_, maxValue_, value());
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(minValue_, maxValue_, v)); }

void Slider::Set(float v, bool notify) {
  float old = value_;
  value_ = ClampValue(v);
  UpdateVisuals();
  // Listeners run after the value is stored and drawn, so they see the new state when they read
  // the slider.
  if (notify && old != value_) onValueChanged.Invoke(value_);
}

// At a fraction of 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
void Slider::UpdateVisuals() {
  int axis = Axis();
  float n = normalizedValue();
  if (RectTransform* fill = fillRect.Get()) {
    Vector2 lo = fill->anchorMin(), hi = fill->anchorMax();
    if (Reversed()) {
      lo[axis] = 1.0f - n;
      hi[axis] = 1.0f;
    } else {
      lo[axis] = 0.0f;
      hi[axis] = n;
    }
    fill->SetAnchorMin(lo);
    fill->SetAnchorMax(hi);
  }
  if (RectTransform* handle = handleRect.Get()) {
    Vector2 lo = handle->anchorMin(), hi = handle->anchorMax();
    // Both anchors meet at one point, so the handle does not stretch with the track along this
    // axis.
    lo[axis] = hi[axis] = Reversed() ? 1.0f - n : n;
    handle->SetAnchorMin(lo);
    handle->SetAnchorMax(hi);
  }
}

void Slider::UpdateDrag(const PointerEventData& e) {
  RectTransform* handle = handleRect.Get();
  RectTransform* fill = fillRect.Get();
  // The track is the handle's parent, and the fill's parent only when there is no handle.
  auto* area = dynamic_cast<RectTransform*>(handle ? handle->parent() : fill ? fill->parent() : nullptr);
  if (!area) return;
  int axis = Axis();
  Rect r = area->rect();
  if (!(r.size()[axis] > 0.0f)) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, e.pressEventCamera(), local)) return;
  // On a track 200 long, a point 50 from its start gives 0.25, or 0.75 after reversal. Clamping
  // holds the value at the end when the pointer runs past it.
  float t = Mathf::Clamp01((local - r.position() - offset_)[axis] / r.size()[axis]);
  SetNormalizedValue(Reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  // Checked before the base call, so a slider that cannot be used records no press.
  if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
  Selectable::OnPointerDown(e);
  // Cleared at each press so that the grip of an earlier drag does not shift this one.
  offset_ = Vector2::Zero();
  RectTransform* handle = handleRect.Get();
  // Grabbing the handle keeps it where the finger took it; pressing elsewhere jumps there.
  if (handle && RectTransformUtility::RectangleContainsScreenPoint(handle, e.position, e.enterEventCamera())) {
    Vector2 local;
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, e.position, e.pressEventCamera(), local))
      offset_ = local;
  } else {
    UpdateDrag(e);
  }
}

void Slider::OnDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
  UpdateDrag(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Brings a stored value into range and places the visuals without notifying listeners.
  Set(value_, false);
}

}  // namespace engine
