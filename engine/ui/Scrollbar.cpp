/*
 * Turns presses and drags on the bar into a stored value between 0 and 1, and places the handle by
 * writing its anchors along the bar's axis. The public setters for value and step count pass
 * through Set, which snaps, stores, moves the handle and only then notifies. OnBeginDrag records
 * in offset_ where the handle was grabbed, and OnDrag relies on it for the rest of the gesture.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Scrollbar::Reflect(TypeInfo& t) {
  t.Field("handleRect", &Scrollbar::handleRect);
  t.Field("direction", &Scrollbar::direction);
  t.Field("value", &Scrollbar::value_);
  t.Field("size", &Scrollbar::size_);
  t.Field("numberOfSteps", &Scrollbar::numberOfSteps_);
  t.Field("onValueChanged", &Scrollbar::onValueChanged);
}

// NaN becomes 0, then the value is clamped before rounding to a step. Five steps give quarters:
// 0.6 * 4 = 2.4 rounds to 2, so the result is 0.5.
float Scrollbar::Snap(float v) const {
  if (std::isnan(v)) v = 0.0f;
  v = Mathf::Clamp01(v);
  if (numberOfSteps_ > 1)
    v = Mathf::Round(v * static_cast<float>(numberOfSteps_ - 1)) / static_cast<float>(numberOfSteps_ - 1);
  return v;
}

float Scrollbar::value() const { return Snap(value_); }
void Scrollbar::SetValue(float v) { Set(v, true); }
void Scrollbar::SetValueWithoutNotify(float v) { Set(v, false); }

void Scrollbar::SetSize(float v) {
  if (std::isnan(v)) return;
  size_ = Mathf::Clamp01(v);
  UpdateVisuals();
}

// A negative count becomes 0; counts of 0 and 1 both leave the value continuous. The stored value
// is snapped again, and listeners hear of it if that moves it.
void Scrollbar::SetNumberOfSteps(int steps) {
  numberOfSteps_ = std::max(0, steps);
  Set(value_, true);
}

void Scrollbar::Set(float v, bool notify) {
  float old = value_;
  value_ = Snap(v);
  UpdateVisuals();
  if (notify && old != value_) onValueChanged.Invoke(value_);
}

// With value 0.5 and size 0.2 the movement is 0.4, so the anchors span 0.4 to 0.6. At value 1 they
// span 0.8 to 1, which keeps the handle inside the bar. The anchors of the other axis stay as they
// were.
void Scrollbar::UpdateVisuals() {
  RectTransform* handle = handleRect.Get();
  if (!handle) return;
  int axis = Axis();
  float movement = value() * (1.0f - size_);
  Vector2 lo = handle->anchorMin(), hi = handle->anchorMax();
  if (Reversed()) {
    lo[axis] = 1.0f - movement - size_;
    hi[axis] = 1.0f - movement;
  } else {
    lo[axis] = movement;
    hi[axis] = movement + size_;
  }
  handle->SetAnchorMin(lo);
  handle->SetAnchorMax(hi);
}

RectTransform* Scrollbar::Container() const {
  RectTransform* handle = handleRect.Get();
  return handle ? dynamic_cast<RectTransform*>(handle->parent()) : nullptr;
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  RectTransform* handle = handleRect.Get();
  if (e.button != PointerEventData::InputButton::Left || !handle || !isActiveAndEnabled() || !IsInteractable()) return;
  // A press on the handle itself must not step the value, since it may be the start of a drag.
  if (RectTransformUtility::RectangleContainsScreenPoint(handle, e.position, e.enterEventCamera())) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, e.position, e.pressEventCamera(), local))
    return;
  float side = local[Axis()] < 0.0f ? -1.0f : 1.0f;
  SetValue(value() + (Reversed() ? -side : side) * size_);
}

void Scrollbar::OnBeginDrag(PointerEventData& e) {
  offset_ = Vector2::Zero();
  RectTransform* handle = handleRect.Get();
  if (!handle || !Container() || !isActiveAndEnabled() || !IsInteractable()) return;
  Vector2 local;
  // Uses the press position, not the current one, so pointer movement before the drag began does
  // not shift the grip. If the press missed the handle, the offset stays zero.
  if (RectTransformUtility::RectangleContainsScreenPoint(handle, e.pressPosition, e.pressEventCamera()) &&
      RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, e.pressPosition, e.pressEventCamera(), local))
    offset_ = local - handle->rect().center();
}

void Scrollbar::OnDrag(PointerEventData& e) {
  RectTransform* handle = handleRect.Get();
  RectTransform* area = Container();
  if (e.button != PointerEventData::InputButton::Left || !handle || !area || !isActiveAndEnabled() || !IsInteractable())
    return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, e.pressEventCamera(), local)) return;
  int axis = Axis();
  Rect r = area->rect();
  Vector2 centre = local - offset_ - r.position();
  Vector2 corner = centre - (handle->rect().size() - handle->sizeDelta()) * 0.5f;
  // Only the part of the bar not covered by the handle is travel. On a bar 200 long with size 0.2,
  // 160 remains; a handle corner at 80 gives 0.5.
  float remaining = r.size()[axis] * (1.0f - size_);
  // A handle of size 1 leaves no travel, and dividing by it would be meaningless.
  if (!(remaining > 0.0f)) return;
  float t = corner[axis] / remaining;
  SetValue(Reversed() ? 1.0f - t : t);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Scrollbar::OnEnable() {
  Selectable::OnEnable();
  Set(value_, false);
}

}  // namespace engine
