/*
 * Scrolls a content rectangle under a view by drag, wheel, inertia and scrollbars. The input
 * handlers move the content at once; LateUpdate then applies glide and spring-back, and reports a
 * change when position or bounds differ from those last reported. The calculations share the
 * cached view and content bounds, both in the view's local space, so UpdateBounds must run before
 * they are read and again after the content moves. Scrollbars drive the content through listeners
 * and are written back without notification, which prevents a loop.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/runtime/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

void ScrollRect::Reflect(TypeInfo& t) {
  t.Field("content", &ScrollRect::content);
  t.Field("viewport", &ScrollRect::viewport);
  t.Field("horizontal", &ScrollRect::horizontal);
  t.Field("vertical", &ScrollRect::vertical);
  t.Field("movementType", &ScrollRect::movementType);
  t.Field("elasticity", &ScrollRect::elasticity);
  t.Field("inertia", &ScrollRect::inertia);
  t.Field("decelerationRate", &ScrollRect::decelerationRate);
  t.Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
  t.Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar);
  t.Field("verticalScrollbar", &ScrollRect::verticalScrollbar);
  t.Field("onValueChanged", &ScrollRect::onValueChanged);
}

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.Get()) return v;
  return dynamic_cast<RectTransform*>(transform());
}

// Resets both boxes first, so a missing view or content does not leave stale bounds behind.
void ScrollRect::UpdateBounds() const {
  viewBounds_ = {};
  contentBounds_ = {};
  RectTransform* view = viewRect();
  if (!view) return;
  Rect vr = view->rect();
  viewBounds_ = {vr.min(), vr.max()};
  RectTransform* c = content.Get();
  if (!c) return;
  // The content's corners in the view's space.
  auto corners = c->GetWorldCorners();
  Vector2 lo(view->InverseTransformPoint(corners[0])), hi = lo;
  for (const auto& w : corners) {
    Vector2 p(view->InverseTransformPoint(w));
    lo = Vector2::Min(lo, p);
    hi = Vector2::Max(hi, p);
  }
  // Content smaller than the view behaves as if it filled the view, placed by its pivot.
  Vector2 size = hi - lo, centre = (lo + hi) * 0.5f;
  Vector2 excess = viewBounds_.size() - size;
  for (int a = 0; a < 2; ++a)
    if (excess[a] > 0.0f) {
      // The pivot decides which side grows: in a view of 100, content at 0..60 with pivot 0 gets
      // its centre moved from 30 to 50 and counts as 0..100.
      centre[a] -= excess[a] * (c->pivot()[a] - 0.5f);
      size[a] = viewBounds_.size()[a];
    }
  contentBounds_ = {centre - size * 0.5f, centre + size * 0.5f};
}

// Returns the correction that closes the gap left after moving the content by delta, zero if there
// is none. With a view of 0..100 and content of 0..300, a delta of 20 opens a gap at the left and
// gives -20.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Vector2 lo = contentBounds_.min, hi = contentBounds_.max;
  if (horizontal) {
    lo.x += delta.x;
    hi.x += delta.x;
    float maxOffset = viewBounds_.max.x - hi.x, minOffset = viewBounds_.min.x - lo.x;
    // The content box is at least as large as the view, so a gap can open at one end or the other,
    // not both. The tolerance absorbs rounding.
    if (minOffset < -0.001f)
      offset.x = minOffset;
    else if (maxOffset > 0.001f)
      offset.x = maxOffset;
  }
  if (vertical) {
    lo.y += delta.y;
    hi.y += delta.y;
    float maxOffset = viewBounds_.max.y - hi.y, minOffset = viewBounds_.min.y - lo.y;
    if (maxOffset > 0.001f)
      offset.y = maxOffset;
    else if (minOffset < -0.001f)
      offset.y = minOffset;
  }
  return offset;
}

// Dampens a pull past the edge so that it approaches the view's size without reaching it: 100 over
// in a view of 100 yields about 35.5. The sign of over is kept.
float ScrollRect::RubberDelta(float over, float viewSize) {
  if (!(viewSize > 0.0f)) return 0.0f;
  return (1.0f - 1.0f / (std::fabs(over) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(over);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* c = content.Get();
  if (!c) return;
  // A locked axis keeps its present coordinate, whatever the caller computed.
  if (!horizontal) position.x = c->anchoredPosition().x;
  if (!vertical) position.y = c->anchoredPosition().y;
  if (position != c->anchoredPosition()) {
    c->SetAnchoredPosition(position);
    UpdateBounds();
  }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  velocity_ = Vector2::Zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content.Get()) return;
  UpdateBounds();
  pointerStartLocal_ = Vector2::Zero();
  RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, e.pressEventCamera(),
                                                           pointerStartLocal_);
  // OnDrag works from this start and the pointer's start rather than adding up deltas, so rounding
  // and earlier edge corrections do not accumulate.
  contentStartPosition_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content.Get()) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, e.pressEventCamera(), local))
    return;
  UpdateBounds();
  Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
  Vector2 offset = CalculateOffset(position - content->anchoredPosition());
  position += offset;
  // The offset has just put the content exactly at the edge; subtracting the dampened share lets
  // it follow the pointer part of the way beyond.
  if (movementType == MovementType::Elastic) {
    if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
    if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  // The velocity stays, and LateUpdate carries the glide on from it.
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!isActiveAndEnabled() || !content.Get()) return;
  UpdateBounds();
  Vector2 delta = e.scrollDelta;
  // Wheel steps count downwards; the view's y counts upwards.
  delta.y *= -1.0f;
  if (vertical && !horizontal) {
    // With a single scrolling axis the stronger wheel direction drives it, so a sideways wheel
    // also moves a vertical list.
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0.0f;
  }
  if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0.0f;
  }
  Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
  // Elastic content may pass the edge here; LateUpdate springs it back.
  if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
  SetContentAnchoredPosition(position);
  // Makes this frame's spring-back softer; LateUpdate clears it at its end.
  scrolling_ = true;
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.Get();
  if (!c) return;
  UpdateBounds();
  float dt = Time::unscaledDeltaTime();
  Vector2 offset = CalculateOffset(Vector2::Zero());
  if (!dragging_ && (offset != Vector2::Zero() || velocity_ != Vector2::Zero())) {
    Vector2 position = c->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
      if (movementType == MovementType::Elastic && offset[a] != 0.0f) {
        float speed = velocity_[a];
        float smooth = scrolling_ ? elasticity * 3.0f : elasticity;
        // Eases towards the edge, starting from the present velocity and handing back the new one
        // through speed.
        position[a] = Mathf::SmoothDamp(c->anchoredPosition()[a], c->anchoredPosition()[a] + offset[a], speed, smooth,
                                        Mathf::Infinity, dt);
        if (std::fabs(speed) < 1.0f) speed = 0.0f;
        velocity_[a] = speed;
      } else if (inertia) {
        // The rate is the share of velocity left after one second, which makes the slowdown
        // independent of frame length: a rate of 0.25 over half a second leaves half.
        velocity_[a] *= std::pow(Mathf::Clamp01(decelerationRate), dt);
        // The decay alone would approach zero without settling, so slow movement is cut off.
        if (std::fabs(velocity_[a]) < 1.0f) velocity_[a] = 0.0f;
        position[a] += velocity_[a] * dt;
      } else {
        velocity_[a] = 0.0f;
      }
    }
    if (movementType == MovementType::Clamped) {
      // The glide may have run past the edge, so the new position is checked again before it is
      // applied.
      offset = CalculateOffset(position - c->anchoredPosition());
      position += offset;
    }
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia && dt > 0.0f) {
    // Measures the speed the content really moved at, edge corrections included, and blends it in:
    // a frame of 0.02 seconds takes over a fifth of the fresh value.
    Vector2 fresh = (c->anchoredPosition() - prevPosition_) / dt;
    velocity_ = Vector2::Lerp(velocity_, fresh, dt * 10.0f);
  }
  UpdateBounds();
  // Comparing the bounds too reports a resized view or content whose position stayed the same.
  bool changed = !hasPrev_ || c->anchoredPosition() != prevPosition_ || viewBounds_.min != prevView_.min ||
                 viewBounds_.max != prevView_.max || contentBounds_.min != prevContent_.min ||
                 contentBounds_.max != prevContent_.max;
  if (changed) {
    UpdateScrollbars(offset);
    onValueChanged.Invoke(normalizedPosition());
    prevPosition_ = c->anchoredPosition();
    prevView_ = viewBounds_;
    prevContent_ = contentBounds_;
    hasPrev_ = true;
  }
  scrolling_ = false;
}

// Gives 0 with the lower edges aligned and 1 with the upper ones: a view of 0..100 over content of
// -50..250 gives 50 / 200 = 0.25. Content pulled past an edge gives values outside 0..1.
float ScrollRect::Normalized(int axis) const {
  UpdateBounds();
  float contentSize = contentBounds_.size()[axis], viewSize = viewBounds_.size()[axis];
  // There is no hidden length to divide by, so the answer is one end or the other.
  if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize))
    return viewBounds_.min[axis] > contentBounds_.min[axis] ? 1.0f : 0.0f;
  return (viewBounds_.min[axis] - contentBounds_.min[axis]) / (contentSize - viewSize);
}

// Inverts Normalized: 0.25 with 200 hidden puts the content's lower edge 50 below the view's. NaN
// is refused, as it would stick in the position.
void ScrollRect::SetNormalized(float value, int axis) {
  RectTransform* c = content.Get();
  if (!c || std::isnan(value)) return;
  UpdateBounds();
  float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
  float wantedMin = viewBounds_.min[axis] - value * hidden;
  Vector2 pos = c->anchoredPosition();
  float fresh = pos[axis] + wantedMin - contentBounds_.min[axis];
  // Tiny differences are ignored, which also spares the velocity; a real jump clears it so that an
  // old glide does not carry the content away.
  if (std::fabs(pos[axis] - fresh) > 0.01f) {
    pos[axis] = fresh;
    c->SetAnchoredPosition(pos);
    velocity_[axis] = 0.0f;
    UpdateBounds();
  }
}

float ScrollRect::horizontalNormalizedPosition() const { return Normalized(0); }
float ScrollRect::verticalNormalizedPosition() const { return Normalized(1); }
void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalized(v, 0); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalized(v, 1); }
Vector2 ScrollRect::normalizedPosition() const { return {Normalized(0), Normalized(1)}; }

void ScrollRect::SetNormalizedPosition(const Vector2& v) {
  SetNormalized(v.x, 0);
  SetNormalized(v.y, 1);
}

void ScrollRect::UpdateScrollbars(const Vector2& offset) {
  if (Scrollbar* h = horizontalScrollbar.Get()) {
    float cs = contentBounds_.size().x;
    // The handle covers the visible share, 100 / 300 for example, and shrinks to 80 / 300 when the
    // content is pulled 20 past its edge. Empty content fills the bar.
    h->SetSize(cs > 0.0f ? Mathf::Clamp01((viewBounds_.size().x - std::fabs(offset.x)) / cs) : 1.0f);
    h->SetValueWithoutNotify(horizontalNormalizedPosition());
  }
  if (Scrollbar* v = verticalScrollbar.Get()) {
    float cs = contentBounds_.size().y;
    v->SetSize(cs > 0.0f ? Mathf::Clamp01((viewBounds_.size().y - std::fabs(offset.y)) / cs) : 1.0f);
    v->SetValueWithoutNotify(verticalNormalizedPosition());
  }
}

void ScrollRect::LinkScrollbars(bool link) {
  // Unlinks through the remembered bars, since the public fields may name other ones by now.
  if (Scrollbar* h = linkedH_.Get()) h->onValueChanged.RemoveListener(hListener_);
  if (Scrollbar* v = linkedV_.Get()) v->onValueChanged.RemoveListener(vListener_);
  linkedH_ = nullptr;
  linkedV_ = nullptr;
  if (!link) return;
  Ref<ScrollRect> self(this);
  if (Scrollbar* h = horizontalScrollbar.Get()) {
    // The listener holds a Ref and resolves it at each call, doing nothing when the scroll view is
    // gone.
    hListener_ = h->onValueChanged.AddListener([self](float v) {
      if (ScrollRect* s = self.Get()) s->SetHorizontalNormalizedPosition(v);
    });
    linkedH_ = h;
  }
  if (Scrollbar* v = verticalScrollbar.Get()) {
    vListener_ = v->onValueChanged.AddListener([self](float value) {
      if (ScrollRect* s = self.Get()) s->SetVerticalNormalizedPosition(value);
    });
    linkedV_ = v;
  }
}

void ScrollRect::OnEnable() { LinkScrollbars(true); }

void ScrollRect::OnDisable() {
  LinkScrollbars(false);
  // A drag cut off here stays ended after enabling again, until a new OnBeginDrag.
  dragging_ = false;
  scrolling_ = false;
  velocity_ = Vector2::Zero();
}

}  // namespace engine
