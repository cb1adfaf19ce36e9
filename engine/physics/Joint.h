#pragma once
// Base of joints: ties this object's body to `connectedBody`, or to the world when that is none. The anchor and axis
// are in this object's axes. Needs a rigid body on its object (one is added when missing).
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {

class Rigidbody;
struct PhysicsJoint;

class Joint : public Component {
  ENGINE_TYPE(Joint, Component)
 public:
  static void Reflect(TypeInfo& t);

  Rigidbody* connectedBody() const;
  // A body being destroyed, or this joint's own body, is refused with an error.
  void SetConnectedBody(Rigidbody* body);
  const Vector3& anchor() const { return anchor_; }
  void SetAnchor(const Vector3& value);
  const Vector3& axis() const { return axis_; }
  void SetAxis(const Vector3& value);
  bool enableCollision() const { return enableCollision_; }
  void SetEnableCollision(bool value);

  void Awake() override;
  void OnDestroy() override;
  uint32_t Revision() const { return revision_; }

 protected:
  void Changed();
  PhysicsJoint* physicsJoint() const { return joint_; }

 private:
  friend class PhysicsWorld;
  Ref<Rigidbody> connectedBody_;
  Vector3 anchor_;
  Vector3 axis_ = Vector3::Right();
  bool enableCollision_ = false;
  uint32_t revision_ = 0;
  PhysicsJoint* joint_ = nullptr;  // owned by the world
};

}  // namespace engine
