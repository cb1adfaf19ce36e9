/*
 * Holds the settings shared by joints and registers each joint with the physics world. Setters
 * refuse bad input before touching a field; accepted values raise the revision and mark the world
 * dirty, which leaves the constraint itself to the world. The world's entry is reached through
 * `joint_`, from Awake's registration until OnDestroy removes it.
 */
#include "engine/physics/Joint.h"

#include "engine/object/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeChecks.h"

namespace engine {

void Joint::Reflect(TypeInfo& t) {
  t.Field("connectedBody", &Joint::connectedBody_);
  t.Field("anchor", &Joint::anchor_);
  t.Field("axis", &Joint::axis_);
  t.Field("enableCollision", &Joint::enableCollision_);
}

void Joint::Changed() {
  ++revision_;
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->MarkDirty();
}

Rigidbody* Joint::connectedBody() const { return connectedBody_.Get(); }

void Joint::SetConnectedBody(Rigidbody* body) {
  // Null skips both refusals and clears the connection. The body's own state is tested before its
  // object is, as the object may be null.
  if (body &&
      (!body->IsAlive() || body->IsDestroyPending() || !body->gameObject() || body->gameObject()->IsDestroyPending())) {
    physics_checks::Refuse(this, "connectedBody", "refused a body that is being destroyed");
    return;
  }
  if (body && body->gameObject() == gameObject()) {
    physics_checks::Refuse(this, "connectedBody", "refused its own body");
    return;
  }
  connectedBody_ = Ref<Rigidbody>(body);
  Changed();
}

void Joint::SetAnchor(const Vector3& value) {
  if (!physics_checks::CheckFinite(this, "anchor", value)) return;
  anchor_ = value;
  Changed();
}

void Joint::SetAxis(const Vector3& value) {
  if (!physics_checks::CheckFinite(this, "axis", value)) return;
  // The squared length is compared, so the cut is at a length of about 1e-6: an axis of length
  // 0.001 squares to 1e-6 and passes.
  if (value.SqrMagnitude() < 1e-12f) {
    physics_checks::Refuse(this, "axis", "refused a zero axis");
    return;
  }
  axis_ = value;
  Changed();
}

void Joint::SetEnableCollision(bool value) {
  if (value == enableCollision_) return;
  enableCollision_ = value;
  Changed();
}

void Joint::Awake() {
  // A joint needs a body of its own to hold.
  if (!GetComponent<Rigidbody>()) gameObject()->AddComponent<Rigidbody>();
  // Registered last, so the joint's own body component already exists when the world receives it.
  PhysicsWorld::Get().AddJoint(this);
}

void Joint::OnDestroy() {
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->RemoveJoint(this);
}

}  // namespace engine
