/*
 * Holds a body's settings and turns calls on it into work for the physics world and Bullet. Awake
 * registers the component and OnDestroy removes it; in between, the entry behind body_ may be
 * missing or inactive, so methods fall back to stored values, write the transform or do nothing.
 * Setters that end in Changed() raise the revision and mark the world dirty. Velocities and
 * impulses go straight to the Bullet body, while continuous forces and move requests are left on
 * the entry for the next step.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/physics/PhysicsEntries.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeChecks.h"

namespace engine {

using physics_checks::CheckFinite;
using physics_checks::CheckNonNegative;
using physics_checks::Refuse;

namespace {
// Gives the Bullet body only while its entry is active. Null covers both a missing and an inactive
// entry, so callers need a single test before touching Bullet.
btRigidBody* Live(PhysicsBody* b) { return b && b->active ? b->body.get() : nullptr; }
}  // namespace

void Rigidbody::Reflect(TypeInfo& t) {
  t.Field("mass", &Rigidbody::mass_);
  t.Field("drag", &Rigidbody::drag_);
  t.Field("angularDrag", &Rigidbody::angularDrag_);
  t.Field("useGravity", &Rigidbody::useGravity_);
  t.Field("isKinematic", &Rigidbody::isKinematic_);
  t.Field("constraints", &Rigidbody::constraints_);
  t.Field("maxAngularVelocity", &Rigidbody::maxAngularVelocity_);
}

// Uses Find(), not Get(), so that changing a setting doesn't create a world. The revision still
// rises without one.
void Rigidbody::Changed() {
  ++revision_;
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->MarkDirty();
}

void Rigidbody::Awake() {
  // Authored values are checked once here, like the setters check scripted ones.
  if (!(mass_ > 0) || !std::isfinite(mass_)) {
    // NaN ends up here too: it fails mass_ > 0 and the test is negated. Infinity is caught by
    // isfinite.
    Refuse(this, "mass", "must be above 0; using 1");
    mass_ = 1;
  }
  PhysicsWorld::Get().AddBody(this);
}

void Rigidbody::OnDestroy() {
  // Get() would make a new world during teardown if none existed; Find() just skips the removal.
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->RemoveBody(this);
}

void Rigidbody::SetMass(float value) {
  if (!std::isfinite(value) || value <= 0) {
    Refuse(this, "mass", "must be a finite value above 0");
    return;
  }
  if (value == mass_) return;
  mass_ = value;
  Changed();
}

void Rigidbody::SetDrag(float value) {
  if (!CheckNonNegative(this, "drag", value)) return;
  // Stored without Changed(), so a new drag neither raises the revision nor marks the world dirty.
  // The angular drag and maximum angular velocity setters do the same.
  drag_ = value;
}

void Rigidbody::SetAngularDrag(float value) {
  if (!CheckNonNegative(this, "angularDrag", value)) return;
  angularDrag_ = value;
}

void Rigidbody::SetUseGravity(bool value) {
  if (value == useGravity_) return;
  useGravity_ = value;
  Changed();
}

void Rigidbody::SetIsKinematic(bool value) {
  if (value == isKinematic_) return;
  isKinematic_ = value;
  Changed();
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
  // 126 is the sum of the six axis flags (2 to 64), so other bits are dropped before the
  // comparison: 131 becomes 2.
  int v = static_cast<int>(value) & 126;
  if (v == constraints_) return;
  constraints_ = v;
  Changed();
}

void Rigidbody::SetFreezeRotation(bool value) {
  // 112 covers the three rotation flags (16 + 32 + 64). With constraints 20 (Y position, X
  // rotation), true gives 116 and false gives 4, so clearing also drops rotation axes that were
  // frozen one by one.
  int v = value ? (constraints_ | 112) : (constraints_ & ~112);
  SetConstraints(static_cast<RigidbodyConstraints>(v));
}

void Rigidbody::SetMaxAngularVelocity(float value) {
  if (!CheckNonNegative(this, "maxAngularVelocity", value)) return;
  maxAngularVelocity_ = value;
}

// The entry's computed centre counts only while none was set by hand; without an entry the stored
// value is returned.
Vector3 Rigidbody::centerOfMass() const { return body_ && !centerOfMassSet_ ? body_->com : centerOfMass_; }

void Rigidbody::SetCenterOfMass(const Vector3& value) {
  if (!CheckFinite(this, "centerOfMass", value)) return;
  // The flag is part of the test: a first call with a value equal to the stored default must still
  // switch off the computed centre.
  if (centerOfMassSet_ && value == centerOfMass_) return;
  centerOfMass_ = value;
  centerOfMassSet_ = true;
  Changed();
}

void Rigidbody::ResetCenterOfMass() {
  if (!centerOfMassSet_) return;
  centerOfMassSet_ = false;
  Changed();
}

Vector3 Rigidbody::worldCenterOfMass() const { return transform()->TransformPoint(centerOfMass()); }

Vector3 Rigidbody::velocity() const {
  if (btRigidBody* b = Live(body_)) return FromBt(b->getLinearVelocity());
  // Reached without an active body; this is the value last given to SetVelocity, not one read back
  // from Bullet.
  return velocity_;
}

void Rigidbody::SetVelocity(const Vector3& value) {
  if (!CheckFinite(this, "velocity", value)) return;
  velocity_ = value;
  if (btRigidBody* b = Live(body_)) {
    b->setLinearVelocity(ToBt(value));
    // Setting a velocity doesn't wake a sleeping Bullet body, so a non-zero one must activate it
    // or it would stay still. A zero velocity leaves it asleep.
    if (value.SqrMagnitude() > 0) b->activate(true);
  } else if (body_ && body_->body) {
    // An inactive entry can still own a Bullet body; it gets the velocity too, but isn't woken.
    body_->body->setLinearVelocity(ToBt(value));
  }
}

Vector3 Rigidbody::angularVelocity() const {
  if (btRigidBody* b = Live(body_)) return FromBt(b->getAngularVelocity());
  return angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& value) {
  if (!CheckFinite(this, "angularVelocity", value)) return;
  angularVelocity_ = value;
  if (btRigidBody* b = Live(body_)) {
    b->setAngularVelocity(ToBt(value));
    if (value.SqrMagnitude() > 0) b->activate(true);
  } else if (body_ && body_->body) {
    body_->body->setAngularVelocity(ToBt(value));
  }
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
  if (!physics_checks::Finite(worldPoint)) return Vector3();
  // Both paths compute linear velocity plus angular velocity cross the offset from the centre of
  // mass. Bullet's call wants that offset in world axes, hence the subtraction. Turning at (0, 2,
  // 0), a point offset by (3, 0, 0) adds (0, 0, -6).
  if (btRigidBody* b = Live(body_))
    return FromBt(b->getVelocityInLocalPoint(ToBt(worldPoint) - b->getCenterOfMassPosition()));
  return velocity_ + Vector3::Cross(angularVelocity_, worldPoint - worldCenterOfMass());
}

Vector3 Rigidbody::GetRelativePointVelocity(const Vector3& localPoint) const {
  return GetPointVelocity(transform()->TransformPoint(localPoint));
}

Vector3 Rigidbody::position() const { return transform()->position(); }

void Rigidbody::SetPosition(const Vector3& value) {
  if (!CheckFinite(this, "position", value)) return;
  transform()->SetPosition(value);
}

Quaternion Rigidbody::rotation() const { return transform()->rotation(); }

void Rigidbody::SetRotation(const Quaternion& value) {
  // An all-zero quaternion has no direction to normalize, so it is refused along with NaN and
  // infinity. Other lengths are accepted and normalized below.
  if (!std::isfinite(value.x) || !std::isfinite(value.y) || !std::isfinite(value.z) || !std::isfinite(value.w) ||
      (value.x == 0 && value.y == 0 && value.z == 0 && value.w == 0)) {
    Refuse(this, "rotation", "refused a non-finite or zero rotation");
    return;
  }
  transform()->SetRotation(value.Normalized());
}

void Rigidbody::MovePosition(const Vector3& value) {
  if (!CheckFinite(this, "MovePosition", value)) return;
  if (!body_) {
    transform()->SetPosition(value);
    return;
  }
  // Only a request is recorded here; a second call before it is used replaces the first. Without
  // an entry the move above happens at once instead.
  body_->hasMovePosition = true;
  body_->movePosition = value;
}

void Rigidbody::MoveRotation(const Quaternion& value) {
  if (!std::isfinite(value.x) || !std::isfinite(value.y) || !std::isfinite(value.z) || !std::isfinite(value.w) ||
      (value.x == 0 && value.y == 0 && value.z == 0 && value.w == 0)) {
    Refuse(this, "MoveRotation", "refused a non-finite or zero rotation");
    return;
  }
  if (!body_) {
    transform()->SetRotation(value.Normalized());
    return;
  }
  body_->hasMoveRotation = true;
  body_->moveRotation = value.Normalized();
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (!CheckFinite(this, "AddForce", force) || isKinematic_ || !body_) return;
  btRigidBody* b = Live(body_);
  switch (mode) {
    // Force and Acceleration add up on the entry, even an inactive one. The two immediate modes
    // need an active body and are dropped without one.
    case ForceMode::Force: body_->force += ToBt(force); break;
    // Multiplying by mass cancels the later division by it: an acceleration of 3 on mass 4 is
    // stored as force 12.
    case ForceMode::Acceleration: body_->force += ToBt(force * mass_); break;
    case ForceMode::Impulse:
      if (b) {
        b->applyCentralImpulse(ToBt(force));
        b->activate(true);
      }
      break;
    case ForceMode::VelocityChange:
      if (b) {
        // setLinearVelocity ignores the linear factor, unlike applyCentralImpulse, so it is
        // applied by hand; an axis with factor 0 gains no speed.
        b->setLinearVelocity(b->getLinearVelocity() + ToBt(force) * b->getLinearFactor());
        b->activate(true);
      }
      break;
  }
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
  if (!CheckFinite(this, "AddRelativeForce", force)) return;
  AddForce(transform()->TransformDirection(force), mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (!CheckFinite(this, "AddTorque", torque) || isKinematic_ || !body_) return;
  btRigidBody* b = Live(body_);
  switch (mode) {
    case ForceMode::Force: body_->torque += ToBt(torque); break;
    case ForceMode::Acceleration:
      // An angular acceleration: scale by the inertia in the body's axes.
      if (b) {
        // Vector times matrix multiplies by the transpose, which for a rotation is its inverse, so
        // this brings the torque into body axes. There the inertia is one number per axis; the
        // product is then turned back to world axes. Unrotated, with inertia (2, 3, 4), an
        // acceleration of (0, 5, 0) becomes torque (0, 15, 0).
        btVector3 local = ToBt(torque) * b->getWorldTransform().getBasis();
        btVector3 inertia = b->getLocalInertia();
        body_->torque += b->getWorldTransform().getBasis() * (local * inertia);
      }
      break;
    case ForceMode::Impulse:
      if (b) {
        b->applyTorqueImpulse(ToBt(torque));
        b->activate(true);
      }
      break;
    case ForceMode::VelocityChange:
      if (b) {
        b->setAngularVelocity(b->getAngularVelocity() + ToBt(torque) * b->getAngularFactor());
        b->activate(true);
      }
      break;
  }
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
  if (!CheckFinite(this, "AddRelativeTorque", torque)) return;
  AddTorque(transform()->TransformDirection(torque), mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
  if (!CheckFinite(this, "AddForceAtPosition", force) || !CheckFinite(this, "AddForceAtPosition", position)) return;
  if (isKinematic_ || !body_) return;
  // The lever arm starts at the centre of mass, so a force applied exactly there adds no torque.
  Vector3 arm = position - worldCenterOfMass();
  AddForce(force, mode);
  if (mode == ForceMode::Force || mode == ForceMode::Impulse) {
    AddTorque(Vector3::Cross(arm, force), mode);
  } else {
    // Per unit mass: the same point change of velocity for any mass.
    AddTorque(Vector3::Cross(arm, force * mass_),
              mode == ForceMode::Acceleration ? ForceMode::Force : ForceMode::Impulse);
  }
}

void Rigidbody::Sleep() {
  if (btRigidBody* b = Live(body_)) {
    // Kinematic bodies are left alone, matching IsSleeping(), which reports false for them.
    if (isKinematic_) return;
    // Velocities are cleared before the state changes, so that the body doesn't resume its old
    // motion when woken.
    b->setLinearVelocity(btVector3(0, 0, 0));
    b->setAngularVelocity(btVector3(0, 0, 0));
    b->setActivationState(ISLAND_SLEEPING);
  }
}

void Rigidbody::WakeUp() {
  if (btRigidBody* b = Live(body_)) b->activate(true);
}

bool Rigidbody::IsSleeping() const {
  btRigidBody* b = Live(body_);
  return b && !isKinematic_ && b->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace engine
