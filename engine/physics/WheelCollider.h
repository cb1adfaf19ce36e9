#pragma once
// A ray-cast wheel on its rigid body: a suspension along the object's down axis, tyre friction, motor and brake
// torque and a steer angle. It has no shape of its own; its body must have one.
#include "engine/core/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/JointSpring.h"
#include "engine/physics/WheelFrictionCurve.h"
#include "engine/physics/WheelHit.h"

namespace engine {

class WheelCollider : public Collider {
  ENGINE_TYPE(WheelCollider, Collider)
 public:
  static void Reflect(TypeInfo& t);
  WheelCollider();

  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& value);
  float radius() const { return radius_; }
  void SetRadius(float value);
  float mass() const { return mass_; }
  void SetMass(float value);
  float suspensionDistance() const { return suspensionDistance_; }
  void SetSuspensionDistance(float value);
  const JointSpring& suspensionSpring() const { return suspensionSpring_; }
  void SetSuspensionSpring(const JointSpring& value);
  const WheelFrictionCurve& forwardFriction() const { return forwardFriction_; }
  void SetForwardFriction(const WheelFrictionCurve& value);
  const WheelFrictionCurve& sidewaysFriction() const { return sidewaysFriction_; }
  void SetSidewaysFriction(const WheelFrictionCurve& value);
  float wheelDampingRate() const { return wheelDampingRate_; }
  void SetWheelDampingRate(float value);

  // Inputs, newton metres and degrees. Non-finite values are refused; negative brake torque counts as 0.
  float motorTorque() const { return motorTorque_; }
  void SetMotorTorque(float value);
  float brakeTorque() const { return brakeTorque_; }
  void SetBrakeTorque(float value);
  float steerAngle() const { return steerAngle_; }
  void SetSteerAngle(float value);

  // Outputs of the last physics step.
  float rpm() const { return rpm_; }
  bool isGrounded() const { return grounded_; }
  bool GetGroundHit(WheelHit& hit) const;
  // Where the wheel's model goes: on the suspension, turned by the steer angle and spun by the rolling.
  void GetWorldPose(Vector3& position, Quaternion& rotation) const;

 private:
  friend class PhysicsWorld;
  Vector3 center_;
  float radius_ = 0.5f;
  float mass_ = 20.0f;
  float suspensionDistance_ = 0.3f;
  JointSpring suspensionSpring_;
  WheelFrictionCurve forwardFriction_;
  WheelFrictionCurve sidewaysFriction_;
  float wheelDampingRate_ = 0.25f;
  float motorTorque_ = 0;
  float brakeTorque_ = 0;
  float steerAngle_ = 0;
  // Step results.
  float rpm_ = 0;
  float spinAngle_ = 0;    // degrees, for the model
  float compression_ = 0;  // 0 fully extended .. suspensionDistance
  bool grounded_ = false;
  bool wasGrounded_ = false;
  WheelHit hit_;
};

}  // namespace engine
