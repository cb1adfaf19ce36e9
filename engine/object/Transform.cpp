/*
 * Stores a pose relative to the parent and derives world values on demand, caching each under its
 * own bit in known_. Pose setters write the local fields and end in Touch, which bumps version
 * counters and drops cached world values for the whole subtree; world setters first convert into
 * the parent's space. SetParent relinks the child lists, moves ownership between scenes, then lets
 * ObjectLifecycle update activity and run callbacks.
 */
#include "engine/object/Transform.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/HierarchyEpoch.h"
#include "engine/object/ObjectLifecycle.h"
#include "engine/object/Scene.h"

namespace engine {

void Transform::Reflect(TypeInfo&) {}

void Transform::Touch() {
  ++version_;
  if (parent_) ++parent_->childrenVersion_;
  MarkWorldDirty();
  OnLocalPoseChanged();
}

void Transform::MarkWorldDirty() {
  // Stopping here relies on nothing below a dirty transform being clean or holding a cached value.
  // Caching getters keep that true by calling CleanPath first; without it a later change would
  // stop early and leave their value stale.
  if (worldDirty_) return;
  worldDirty_ = true;
  known_ = 0;
  for (Transform* c : children_) c->MarkWorldDirty();
}

void Transform::CleanPath() const {
  // A clean transform's ancestors are clean, so the climb ends at the first clean one.
  for (const Transform* t = this; t && t->worldDirty_; t = t->parent_) t->worldDirty_ = false;
}

// Sums the local counters up to the root, so a change to an ancestor shows too: a root at 2 and a
// child at 3 give 5, and touching the root gives 6.
uint64_t Transform::Version() const {
  if (!(known_ & kVersion)) {
    CleanPath();
    versionSum_ = parent_ ? parent_->Version() + version_ : version_;
    known_ |= kVersion;
  }
  return versionSum_;
}

void Transform::KeepVersionGrowing(uint64_t before) {
  // A shallower parent has a smaller sum: without this the new sum could repeat one a cache still holds.
  const uint64_t base = parent_ ? parent_->Version() : 0;
  // A transform at 3 under a parent sum of 10 reports 13. Moved to the root it is raised to 13
  // here, and the Touch that must follow makes it 14.
  if (version_ + base < before) version_ = before - base;
}

void Transform::SetLocalPosition(const Vector3& p) {
  localPosition_ = p;
  Touch();
}

void Transform::SetLocalRotation(const Quaternion& q) {
  localRotation_ = q.Normalized();
  Touch();
}

void Transform::SetLocalScale(const Vector3& s) {
  // Exactly: many a frame sets the scale something already has (UI pieces every frame).
  if (s.x != localScale_.x || s.y != localScale_.y || s.z != localScale_.z) BumpScaleEpoch();
  localScale_ = s;
  Touch();
}

Matrix4x4 Transform::localToWorldMatrix() const {
  if (!(known_ & kMatrix)) {
    CleanPath();
    Matrix4x4 m = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    worldMatrix_ = parent_ ? parent_->localToWorldMatrix() * m : m;
    known_ |= kMatrix;
  }
  return worldMatrix_;
}

Vector3 Transform::position() const {
  if (!(known_ & kPosition)) {
    CleanPath();
    worldPosition_ = parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
    known_ |= kPosition;
  }
  return worldPosition_;
}

void Transform::SetPosition(const Vector3& p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  Touch();
}

Quaternion Transform::rotation() const {
  if (!(known_ & kRotation)) {
    CleanPath();
    worldRotation_ = parent_ ? parent_->rotation() * localRotation_ : localRotation_;
    known_ |= kRotation;
  }
  return worldRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
  localRotation_ = (parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q).Normalized();
  Touch();
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  localRotation_ = (parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q).Normalized();
  Touch();
}

Vector3 Transform::lossyScale() const {
  if (!(known_ & kScale)) {
    CleanPath();
    // Multiplied in this order (own scale first), not the parent's product: the same rounding as ever.
    Vector3 s = localScale_;
    for (const Transform* t = parent_; t; t = t->parent_) s = Vector3::Scale(s, t->localScale_);
    lossyScale_ = s;
    known_ |= kScale;
  }
  return lossyScale_;
}

// Scales, rotates, moves, then repeats this for each ancestor. With scale 2, no rotation and
// position (5, 0, 0), the point (1, 0, 0) becomes (7, 0, 0) in the parent's space; TransformVector
// leaves out the position and gives (2, 0, 0).
Vector3 Transform::TransformPoint(const Vector3& p) const {
  Vector3 local = localRotation_ * Vector3::Scale(p, localScale_) + localPosition_;
  return parent_ ? parent_->TransformPoint(local) : local;
}

Vector3 Transform::TransformVector(const Vector3& v) const {
  Vector3 local = localRotation_ * Vector3::Scale(v, localScale_);
  return parent_ ? parent_->TransformVector(local) : local;
}

namespace {
// An axis scaled to zero cannot be undone, so it yields 0 rather than an infinity or NaN that
// would end up in local positions and scales.
Vector3 SafeDivide(const Vector3& v, const Vector3& s) {
  return Vector3(s.x != 0 ? v.x / s.x : 0, s.y != 0 ? v.y / s.y : 0, s.z != 0 ? v.z / s.z : 0);
}
}  // namespace

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  // Ancestors are undone first, from the root down, then this transform's own steps in reverse:
  // with position 5 and scale 2, 7 in the parent's space becomes (7 - 5) / 2 = 1.
  Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
  return SafeDivide(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
  Vector3 inParent = parent_ ? parent_->InverseTransformVector(v) : v;
  return SafeDivide(Quaternion::Inverse(localRotation_) * inParent, localScale_);
}

void Transform::Translate(const Vector3& v, Space relativeTo) {
  SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(v) : v));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
  Quaternion q = Quaternion::Euler(eulers);
  if (relativeTo == Space::Self)
    SetLocalRotation(localRotation_ * q);
  else
    SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
  if (relativeTo == Space::Self)
    SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
  else
    SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
  Quaternion q = Quaternion::AngleAxis(angle, axis);
  Vector3 p = position();
  // Turns the offset from the pivot and the orientation by the same q: from (1, 0, 0), half a turn
  // about y around the origin ends at (-1, 0, 0).
  SetPositionAndRotation(point + q * (p - point), q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
  Vector3 dir = worldPosition - position();
  if (dir.SqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
  if (target) LookAt(target->position(), worldUp);
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    Log::Error("Transform child out of bounds: " + std::to_string(index), name());
    return nullptr;
  }
  return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (parent_) {
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
  }
  return owner_ && owner_->scene() ? owner_->scene()->RootIndex(owner_) : 0;
}

// The index counts places after this transform is taken out: in A, B, C, moving A to 1 gives B, A,
// C. Under a parent a negative index is clamped to first place, while AddRoot treats it as last.
void Transform::SetSiblingIndex(int index) {
  if (parent_) {
    ++parent_->childrenVersion_;
    auto& v = parent_->children_;
    v.erase(std::find(v.begin(), v.end(), this));
    index = std::clamp(index, 0, static_cast<int>(v.size()));
    v.insert(v.begin() + index, this);
  } else if (owner_ && owner_->scene()) {
    owner_->scene()->RemoveRoot(owner_);
    owner_->scene()->AddRoot(owner_, index);
  }
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Each part names a direct child, so "a/b" takes child a, then its child b. Among equal names the
// first sibling wins, with no backtracking. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : current->children_)
      if (c->name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    current = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Transform*>(current);
}

// Counts a transform as a child of itself, which is how SetParent also refuses to parent one to
// itself.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

void Transform::DetachChildren() {
  std::vector<Transform*> kids = children_;
  for (Transform* c : kids) c->SetParent(nullptr, true);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent && newParent->IsChildOf(this)) {
    Log::Error("Cannot make a transform a child of its own descendant", name());
    return;
  }
  GameObject* self = owner_;
  // A busy object's subtree is being walked (or freed): nothing moves into or out of it.
  for (GameObject* g : {self, newParent ? newParent->owner_ : nullptr})
    if (g && g->IsBusy()) {
      ObjectLifecycle::RefuseBusy(g, "SetParent of '" + self->name() + "'",
                                  "parent it from a delayed call (Invoke) or a routine once the callbacks are done");
      return;
    }
  // World values and version are read while the old parent is still linked; after the relink they
  // would come from the new one.
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();
  const uint64_t versionBefore = Version();

  if (parent_) {
    ++parent_->childrenVersion_;
    auto& v = parent_->children_;
    v.erase(std::find(v.begin(), v.end(), this));
  } else if (self->scene()) {
    self->scene()->RemoveRoot(self);
  }
  // Objects live in the scene of their root.
  Scene* targetScene = newParent ? newParent->gameObject()->scene() : self->scene();
  // The whole subtree is listed first, then handed over object by object. With no new parent the
  // target is the current scene, so ownership stays put.
  if (targetScene && targetScene != self->scene()) {
    std::vector<GameObject*> subtree;
    self->VisitSubtree([&](GameObject* g) { subtree.push_back(g); });
    for (GameObject* g : subtree) {
      Scene* from = g->scene();
      if (from) targetScene->Adopt(from->Release(g));
    }
  }
  parent_ = newParent;
  MarkWorldDirty();
  if (newParent)
    newParent->children_.push_back(this);
  else if (self->scene())
    self->scene()->AddRoot(self);

  if (worldPositionStays) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
    localRotation_ = (parent_ ? Quaternion::Inverse(parent_->rotation()) * worldRot : worldRot).Normalized();
    Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3::One();
    // World scale 6 under a parent of 3 gives 2. The match is per axis, so a rotated, unevenly
    // scaled parent can still change the visible shape.
    localScale_ = SafeDivide(worldScale, parentScale);
  }
  KeepVersionGrowing(versionBefore);
  BumpHierarchyEpoch();
  Touch();
  Ref<GameObject> alive(self);
  // Enable and disable callbacks start here, so links, pose, version and epoch must already be
  // settled.
  ObjectLifecycle::RefreshActive(self);
  if (!alive) return;  // an enable or disable callback destroyed it
  self->ForEachComponent([](Component* c) {
    if (c->IsAwake()) c->OnTransformParentChanged();
  });
}

}  // namespace engine
