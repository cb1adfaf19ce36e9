#pragma once
// A ball joint with a twist range about `axis` (low..high, degrees) and swing ranges about `swingAxis` and the
// third axis; used for hitches and ragdoll limbs.
#include "engine/physics/Joint.h"
#include "engine/physics/SoftJointLimit.h"

namespace engine {

class CharacterJoint : public Joint {
  ENGINE_TYPE(CharacterJoint, Joint)
 public:
  static void Reflect(TypeInfo& t);
  CharacterJoint();

  const Vector3& swingAxis() const { return swingAxis_; }
  void SetSwingAxis(const Vector3& value);
  const SoftJointLimit& lowTwistLimit() const { return lowTwistLimit_; }
  void SetLowTwistLimit(const SoftJointLimit& value);
  const SoftJointLimit& highTwistLimit() const { return highTwistLimit_; }
  void SetHighTwistLimit(const SoftJointLimit& value);
  const SoftJointLimit& swing1Limit() const { return swing1Limit_; }
  void SetSwing1Limit(const SoftJointLimit& value);
  const SoftJointLimit& swing2Limit() const { return swing2Limit_; }
  void SetSwing2Limit(const SoftJointLimit& value);

 private:
  Vector3 swingAxis_ = Vector3::Up();
  SoftJointLimit lowTwistLimit_;
  SoftJointLimit highTwistLimit_;
  SoftJointLimit swing1Limit_;
  SoftJointLimit swing2Limit_;
};

}  // namespace engine
