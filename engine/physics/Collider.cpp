/*
 * Connects a collider to the physics world, which owns the Bullet objects behind `physics_`. Awake
 * joins the world and OnDestroy leaves it. In between, the enabled and trigger setters store the
 * value and call Changed, so the world can rebuild later instead of inside the setter, while
 * bounds reads what the world last built.
 */
#include "engine/physics/Collider.h"

#include "engine/object/GameObject.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/PhysicsEntries.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void Collider::Reflect(TypeInfo& t) {
  t.Field("enabled", &Collider::enabled_);
  t.Field("isTrigger", &Collider::isTrigger_);
  t.Field("material", &Collider::material_);
}

void Collider::Changed() {
  ++revision_;
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->MarkDirty();
}

bool Collider::IgnoresCollisionWith(const Collider* other) const {
  if (ignored_.empty() || !other) return false;
  for (const auto& c : ignored_)
    if (c.Get() == other) return true;
  return false;
}

void Collider::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  Changed();
}

void Collider::SetIsTrigger(bool value) {
  if (isTrigger_ == value) return;
  isTrigger_ = value;
  Changed();
}

void Collider::SetSharedMaterial(std::shared_ptr<PhysicMaterial> material) { material_ = std::move(material); }

Rigidbody* Collider::attachedRigidbody() const {
  // Contacts ask this for every pair each step: the exact type answers without a dynamic_cast per component.
  const TypeInfo& wanted = Rigidbody::StaticType();
  // Starts at the collider's own object, so a body there wins over one on an ancestor. Bodies on
  // inactive objects are passed over, but the climb goes on.
  for (Transform* t = transform(); t; t = t->parent()) {
    GameObject* g = t->gameObject();
    if (!g->activeInHierarchy()) continue;
    for (auto& c : g->Components())
      if (c->ExactType().IsA(wanted)) return static_cast<Rigidbody*>(c.get());
  }
  return nullptr;
}

Bounds Collider::bounds() const {
  if (!physics_) return Bounds();
  btVector3 lo, hi;
  if (physics_->object) {
    physics_->object->getCollisionShape()->getAabb(physics_->object->getWorldTransform(), lo, hi);
  } else if (physics_->body && physics_->childIndex >= 0 && physics_->body->body && physics_->shape) {
    btTransform world = physics_->body->body->getWorldTransform();
    // A compound's child has its own offset from the body, so the two transforms are multiplied. A
    // direct body has no compound to look into.
    if (!physics_->body->direct) world = world * physics_->body->compound->getChildTransform(physics_->childIndex);
    physics_->shape->getAabb(world, lo, hi);
  } else {
    return Bounds();
  }
  Vector3 a = FromBt(lo), b = FromBt(hi);
  // Corners at 1 and 5 on an axis pass 3 as the midpoint and 4 as the full extent.
  return Bounds((a + b) * 0.5f, b - a);
}

void Collider::Awake() { PhysicsWorld::Get().AddCollider(this); }

void Collider::OnDestroy() {
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->RemoveCollider(this);
}

}  // namespace engine
