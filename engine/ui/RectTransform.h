#pragma once
// A transform with a rectangle laid out inside its parent's rectangle by anchors, pivot, anchored position and size
// delta. Those fields are the truth; the local position's x and y are derived from them (and a direct move of the
// transform is turned back into an anchored position), so tests can read rectangles without a renderer.
#include <array>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/object/Transform.h"

namespace engine {

class RectTransform : public Transform {
  ENGINE_TYPE(RectTransform, Transform)
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

  static void Reflect(TypeInfo& t);

  const Vector2& anchorMin() const { return anchorMin_; }
  const Vector2& anchorMax() const { return anchorMax_; }
  const Vector2& anchoredPosition() const { return anchoredPosition_; }
  const Vector2& sizeDelta() const { return sizeDelta_; }
  const Vector2& pivot() const { return pivot_; }
  Vector3 anchoredPosition3D() const { return {anchoredPosition_.x, anchoredPosition_.y, localPosition().z}; }
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;

  void SetAnchorMin(const Vector2& v);
  void SetAnchorMax(const Vector2& v);
  void SetAnchoredPosition(const Vector2& v);
  void SetAnchoredPosition3D(const Vector3& v);
  void SetSizeDelta(const Vector2& v);
  // The rectangle moves around the anchored position: changing the pivot keeps the anchored position.
  void SetPivot(const Vector2& v);
  void SetOffsetMin(const Vector2& v);
  void SetOffsetMax(const Vector2& v);
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors the rectangle to one edge of the parent, `inset` away from it, with `size` along that axis.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // The rectangle in local space: its corner at -pivot * size.
  Rect rect() const;
  // The parent's rectangle in the parent's local space (empty when the parent is a plain transform).
  Rect ParentRect() const;
  // Bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;

  // Re-derives the local position of this rectangle and its subtree from the layout fields (after fields were
  // written directly, e.g. by a scene loader; a root canvas's update calls it only after such a change).
  void SyncSubtree();

  void Awake() override;
  void OnTransformParentChanged() override;

 protected:
  void OnLocalPoseChanged() override;

 private:
  Vector2 AnchorReference() const;
  Vector2 AnchorReference(const Rect& parentRect) const;
  Rect RectIn(const Rect& parentRect) const;
  void Changed();  // this rectangle's layout changed: place it and its children
  // Places this rectangle and its subtree, each parent's rectangle worked out once for all its children.
  void PlaceSubtree(const Rect& parentRect);
  void Place();
  void Place(const Rect& parentRect);
  static RectTransform* AsRect(Transform* t);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 anchoredPosition_{};
  Vector2 sizeDelta_{100.0f, 100.0f};
  Vector2 pivot_{0.5f, 0.5f};

  bool placing_ = false;
  Transform* placedParent_ = nullptr;
  Vector3 placedLocal_{};
};

}  // namespace engine
