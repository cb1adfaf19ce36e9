#include "engine/ui/RectTransform.h"

#include "engine/object/GameObject.h"
#include "engine/ui/CanvasUpdate.h"

namespace engine {

void RectTransform::Reflect(TypeInfo& t) {
  // Loaders and game code write these straight through their addresses: the frame's update places them.
  auto written = [](RectTransform&) { CanvasUpdate::LayoutChangedUnplaced(); };
  t.Field("anchorMin", &RectTransform::anchorMin_, +written);
  t.Field("anchorMax", &RectTransform::anchorMax_, +written);
  t.Field("anchoredPosition", &RectTransform::anchoredPosition_, +written);
  t.Field("sizeDelta", &RectTransform::sizeDelta_, +written);
  t.Field("pivot", &RectTransform::pivot_, +written);
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

void RectTransform::SetAnchorMin(const Vector2& v) {
  if (anchorMin_ == v) return;
  anchorMin_ = v;
  Changed();
}

void RectTransform::SetAnchorMax(const Vector2& v) {
  if (anchorMax_ == v) return;
  anchorMax_ = v;
  Changed();
}

void RectTransform::SetAnchoredPosition(const Vector2& v) {
  anchoredPosition_ = v;
  Place();
}

void RectTransform::SetAnchoredPosition3D(const Vector3& v) {
  anchoredPosition_ = {v.x, v.y};
  placing_ = true;
  SetLocalPosition({localPosition().x, localPosition().y, v.z});
  placing_ = false;
  Place();
}

void RectTransform::SetSizeDelta(const Vector2& v) {
  if (sizeDelta_ == v) return;
  sizeDelta_ = v;
  Changed();
}

void RectTransform::SetPivot(const Vector2& v) {
  if (pivot_ == v) return;
  pivot_ = v;
  Changed();
}

void RectTransform::SetOffsetMin(const Vector2& v) {
  Vector2 offset = v - offsetMin();
  sizeDelta_ -= offset;
  anchoredPosition_ += Vector2::Scale(offset, Vector2::One() - pivot_);
  Changed();
}

void RectTransform::SetOffsetMax(const Vector2& v) {
  Vector2 offset = v - offsetMax();
  sizeDelta_ += offset;
  anchoredPosition_ += Vector2::Scale(offset, pivot_);
  Changed();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = static_cast<int>(axis);
  sizeDelta_[i] = size - ParentRect().size()[i] * (anchorMax_[i] - anchorMin_[i]);
  Changed();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool fromEnd = edge == Edge::Top || edge == Edge::Right;
  float anchor = fromEnd ? 1.0f : 0.0f;
  anchorMin_[i] = anchor;
  anchorMax_[i] = anchor;
  sizeDelta_[i] = size;
  anchoredPosition_[i] = fromEnd ? -inset - size * (1.0f - pivot_[i]) : inset + size * pivot_[i];
  Changed();
}

RectTransform* RectTransform::AsRect(Transform* t) {
  // The exact type answers without the string compares a failing dynamic_cast makes; layout asks this a lot.
  return t && t->ExactType().IsA(StaticType()) ? static_cast<RectTransform*>(t) : nullptr;
}

Rect RectTransform::ParentRect() const {
  if (const RectTransform* p = AsRect(parent())) return p->rect();
  return Rect();
}

Rect RectTransform::rect() const { return RectIn(ParentRect()); }

Rect RectTransform::RectIn(const Rect& parentRect) const {
  Vector2 parentSize = parentRect.size();
  Vector2 size = Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
  return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  Rect r = rect();
  return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
          Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  auto c = GetLocalCorners();
  for (auto& v : c) v = TransformPoint(v);
  return c;
}

Vector2 RectTransform::AnchorReference() const { return AnchorReference(ParentRect()); }

Vector2 RectTransform::AnchorReference(const Rect& p) const {
  Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
  return p.position() + Vector2::Scale(p.size(), anchor);
}

void RectTransform::Place() { Place(ParentRect()); }

void RectTransform::Place(const Rect& parentRect) {
  Vector2 xy = AnchorReference(parentRect) + anchoredPosition_;
  Vector3 local{xy.x, xy.y, localPosition().z};
  placing_ = true;
  if (!(local == localPosition())) SetLocalPosition(local);
  placing_ = false;
  placedParent_ = parent();
  placedLocal_ = localPosition();
}

void RectTransform::Changed() { PlaceSubtree(ParentRect()); }

void RectTransform::PlaceSubtree(const Rect& parentRect) {
  Place(parentRect);
  const Rect mine = RectIn(parentRect);
  for (Transform* c : Children())
    if (RectTransform* r = AsRect(c)) r->PlaceSubtree(mine);
}

void RectTransform::SyncSubtree() { Changed(); }

void RectTransform::Awake() {
  Place();
  // A replaced transform's children still name the old one as where they were placed.
  CanvasUpdate::LayoutChangedUnplaced();
}

void RectTransform::OnLocalPoseChanged() {
  if (placing_) return;
  bool sameSpot = Vector2(localPosition()) == Vector2(placedLocal_);
  // A reparenting that kept the local pose keeps the layout (the element is laid out anew in its new parent).
  if (parent() != placedParent_ && sameSpot) {
    Place();
    return;
  }
  // A turn, a scale or a depth change leaves the layout fields alone (they may be newer than the position).
  if (parent() == placedParent_ && sameSpot) {
    placedLocal_ = localPosition();
    return;
  }
  // Any other move of the transform becomes the anchored position.
  const Vector2 reference = AnchorReference();
  anchoredPosition_ = Vector2(localPosition()) - reference;
  placedParent_ = parent();
  placedLocal_ = localPosition();
  // Placing it again could land a rounding away from where it was moved.
  const Vector2 xy = reference + anchoredPosition_;
  if (!(Vector3(xy.x, xy.y, localPosition().z) == localPosition())) CanvasUpdate::LayoutChangedUnplaced();
}

void RectTransform::OnTransformParentChanged() { Changed(); }

}  // namespace engine
