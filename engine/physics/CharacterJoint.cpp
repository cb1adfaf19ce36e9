/*
 * Holds the swing axis and four angular limits of a joint. Every setter validates first, then
 * stores and calls Changed(), so a refused value changes nothing. The limit setters share
 * Usable(), each with its own range.
 */
#include "engine/physics/CharacterJoint.h"

#include "engine/physics/ShapeChecks.h"

namespace engine {

CharacterJoint::CharacterJoint() {
  // Together these two allow 90 degrees of twist, from -20 to 70.
  lowTwistLimit_.limit = -20;
  highTwistLimit_.limit = 70;
  swing1Limit_.limit = 40;
  swing2Limit_.limit = 40;
}

void CharacterJoint::Reflect(TypeInfo& t) {
  t.Field("swingAxis", &CharacterJoint::swingAxis_);
  t.Field("lowTwistLimit", &CharacterJoint::lowTwistLimit_);
  t.Field("highTwistLimit", &CharacterJoint::highTwistLimit_);
  t.Field("swing1Limit", &CharacterJoint::swing1Limit_);
  t.Field("swing2Limit", &CharacterJoint::swing2Limit_);
}

namespace {
// Tests only the `limit` member, with both bounds allowed. The finite test comes first because NaN
// would pass both range comparisons. The bounds are printed as whole numbers, as in "must lie in
// 0..90 degrees".
bool Usable(const Component* c, const char* what, const SoftJointLimit& v, float lo, float hi) {
  if (!physics_checks::CheckFinite(c, what, v.limit)) return false;
  if (v.limit < lo || v.limit > hi)
    return physics_checks::Refuse(c, what,
                                  ("must lie in " + std::to_string(static_cast<int>(lo)) + ".." +
                                   std::to_string(static_cast<int>(hi)) + " degrees")
                                      .c_str());
  return true;
}
}  // namespace

void CharacterJoint::SetSwingAxis(const Vector3& value) {
  if (!physics_checks::CheckFinite(this, "swingAxis", value)) return;
  // Compares the squared length, so axes shorter than about 1e-6 are refused: (1e-7, 0, 0) squares
  // to 1e-14. A longer axis is stored without being normalized.
  if (value.SqrMagnitude() < 1e-12f) {
    physics_checks::Refuse(this, "swingAxis", "refused a zero axis");
    return;
  }
  swingAxis_ = value;
  Changed();
}

void CharacterJoint::SetLowTwistLimit(const SoftJointLimit& value) {
  if (!Usable(this, "lowTwistLimit", value, -180, 180)) return;
  lowTwistLimit_ = value;
  Changed();
}

void CharacterJoint::SetHighTwistLimit(const SoftJointLimit& value) {
  if (!Usable(this, "highTwistLimit", value, -180, 180)) return;
  highTwistLimit_ = value;
  Changed();
}

void CharacterJoint::SetSwing1Limit(const SoftJointLimit& value) {
  if (!Usable(this, "swing1Limit", value, 0, 90)) return;
  swing1Limit_ = value;
  Changed();
}

void CharacterJoint::SetSwing2Limit(const SoftJointLimit& value) {
  if (!Usable(this, "swing2Limit", value, 0, 180)) return;
  swing2Limit_ = value;
  Changed();
}

}  // namespace engine
