#pragma once
// Turns about `axis` through `anchor`, optionally within limits (degrees) and driven by a motor.
#include "engine/physics/Joint.h"
#include "engine/physics/JointLimits.h"
#include "engine/physics/JointMotor.h"

namespace engine {

class HingeJoint : public Joint {
  ENGINE_TYPE(HingeJoint, Joint)
 public:
  static void Reflect(TypeInfo& t);

  bool useLimits() const { return useLimits_; }
  void SetUseLimits(bool value);
  const JointLimits& limits() const { return limits_; }
  // min above max, or outside -180..180, is refused.
  void SetLimits(const JointLimits& value);
  bool useMotor() const { return useMotor_; }
  void SetUseMotor(bool value);
  const JointMotor& motor() const { return motor_; }
  void SetMotor(const JointMotor& value);

  // The angle (degrees) from the pose the joint was made in, and its rate (degrees per second).
  float angle() const;
  float velocity() const;

 private:
  bool useLimits_ = false;
  JointLimits limits_;
  bool useMotor_ = false;
  JointMotor motor_;
};

}  // namespace engine
