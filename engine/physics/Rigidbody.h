#pragma once
// A body the physics world moves: mass, drag, gravity, kinematic flag, constraints, velocities and forces. Its
// colliders are those on its object and on children without a body of their own.
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Enum.h"

namespace engine {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
ENGINE_ENUM(ForceMode, Force, Acceleration, Impulse, VelocityChange)

// Flags; combine with |.
enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126
};
inline RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
inline bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

struct PhysicsBody;

class Rigidbody : public Component {
  ENGINE_TYPE(Rigidbody, Component)
 public:
  static void Reflect(TypeInfo& t);

  // Settings. Invalid values (mass <= 0, negative drag, NaN) are refused with an error and the old value kept.
  float mass() const { return mass_; }
  void SetMass(float value);
  float drag() const { return drag_; }
  void SetDrag(float value);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float value);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool value);
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool value);
  RigidbodyConstraints constraints() const { return static_cast<RigidbodyConstraints>(constraints_); }
  void SetConstraints(RigidbodyConstraints value);
  bool freezeRotation() const { return HasFlag(constraints(), RigidbodyConstraints::FreezeRotation); }
  void SetFreezeRotation(bool value);
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void SetMaxAngularVelocity(float value);
  // In the body's local axes; until set, computed from the colliders.
  Vector3 centerOfMass() const;
  void SetCenterOfMass(const Vector3& value);
  void ResetCenterOfMass();
  Vector3 worldCenterOfMass() const;

  // State.
  Vector3 velocity() const;
  void SetVelocity(const Vector3& value);
  Vector3 angularVelocity() const;  // radians per second
  void SetAngularVelocity(const Vector3& value);
  Vector3 GetPointVelocity(const Vector3& worldPoint) const;
  Vector3 GetRelativePointVelocity(const Vector3& localPoint) const;

  // Pose: the setters teleport; MovePosition / MoveRotation reach the pose in the next step (a kinematic body
  // pushes what it meets on the way).
  Vector3 position() const;
  void SetPosition(const Vector3& value);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& value);
  void MovePosition(const Vector3& value);
  void MoveRotation(const Quaternion& value);

  // Forces act in the next step; impulses and velocity changes at once. Non-finite values are refused.
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  void Awake() override;
  void OnDestroy() override;

  uint32_t Revision() const { return revision_; }
  bool centerOfMassSet() const { return centerOfMassSet_; }

 private:
  friend class PhysicsWorld;
  void Changed();

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  int constraints_ = 0;
  float maxAngularVelocity_ = 7.0f;
  Vector3 centerOfMass_;
  bool centerOfMassSet_ = false;
  // Before the world has the body.
  Vector3 velocity_;
  Vector3 angularVelocity_;
  uint32_t revision_ = 0;
  PhysicsBody* body_ = nullptr;  // owned by the world
};

}  // namespace engine
