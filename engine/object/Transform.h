#pragma once
// Position, rotation and scale in a hierarchy. Children are ordered (sibling index); world values are derived from
// the parent chain on request and kept until this transform or an ancestor changes.
#include <string_view>
#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
  ENGINE_TYPE(Transform, Component)
 public:
  static void Reflect(TypeInfo& t);

  // Local pose.
  const Vector3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& p);
  const Quaternion& localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q);
  Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }
  const Vector3& localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& s);

  // World pose.
  Vector3 position() const;
  void SetPosition(const Vector3& p);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& q);
  Vector3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
  Vector3 lossyScale() const;
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

  Vector3 forward() const { return rotation() * Vector3::Forward(); }
  Vector3 up() const { return rotation() * Vector3::Up(); }
  Vector3 right() const { return rotation() * Vector3::Right(); }
  void SetForward(const Vector3& f) { SetRotation(Quaternion::LookRotation(f)); }
  void SetUp(const Vector3& u) { SetRotation(Quaternion::FromToRotation(Vector3::Up(), u)); }

  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }

  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
  Vector3 TransformVector(const Vector3& v) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
  Vector3 InverseTransformVector(const Vector3& v) const;

  void Translate(const Vector3& v, Space relativeTo = Space::Self);
  void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
  void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float angle);
  void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::Up());
  void LookAt(const Transform* target, const Vector3& worldUp = Vector3::Up());

  // Hierarchy.
  Transform* parent() const { return parent_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root() const;
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& Children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // "a/b/c": a child by name path (direct children only at each step).
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* other) const;
  void DetachChildren();

  // Grows on every change of this transform or an ancestor; lets caches see a move. It is the sum of the own change
  // counts up the chain, so the difference between a transform's and an ancestor's counts the changes in between.
  uint64_t Version() const;
  // Grows whenever a direct child's local pose changes or a child comes, goes or changes place: a cache over the
  // children (a spline's control points) sees any edit with one comparison instead of a walk over them.
  uint64_t ChildrenVersion() const { return childrenVersion_; }

 protected:
  friend class GameObject;
  friend class ObjectLifecycle;
  // Called when the local pose changed (derived transforms such as UI rectangles react to it).
  virtual void OnLocalPoseChanged() {}

 private:
  void Touch();
  // Forgets the world values of this transform and its subtree. A dirty transform's descendants are all dirty, so
  // the walk stops at the first one already dirty.
  void MarkWorldDirty();
  // Before a world value is kept: this transform and its ancestors hear of changes again.
  void CleanPath() const;
  // Starts this transform's own count where the chain's sum keeps growing under a new parent.
  void KeepVersionGrowing(uint64_t before);

  enum WorldValue : uint8_t { kPosition = 1, kRotation = 2, kMatrix = 4, kScale = 8, kVersion = 16 };

  Vector3 localPosition_{};
  Quaternion localRotation_ = Quaternion::Identity();
  Vector3 localScale_ = Vector3::One();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  uint64_t version_ = 0;
  uint64_t childrenVersion_ = 0;

  // World values as last worked out; `known_` says which are current. Only ever set while not dirty.
  mutable bool worldDirty_ = true;
  mutable uint8_t known_ = 0;
  mutable Vector3 worldPosition_{};
  mutable Quaternion worldRotation_ = Quaternion::Identity();
  mutable Vector3 lossyScale_{};
  mutable uint64_t versionSum_ = 0;
  mutable Matrix4x4 worldMatrix_;
};

}  // namespace engine
