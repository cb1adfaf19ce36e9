/*
 * Shifts a character joint's twist limits to suit the heading of the body connected to it. Update
 * polls the joint through CheckConnectedBody, which acts when the connected body differs from
 * `preConnectedBody`. CaculateTwistLimit then reads the present limits, has CaculateLimit place a
 * range of that width around the heading, and writes both limits back.
 */
#include "vehicles/accessories/TwistLimitAdjust.h"

#include <cmath>

#include "engine/core/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

void TwistLimitAdjust::Reflect(engine::TypeInfo& t) {
  t.Field("targetJoint", &TwistLimitAdjust::targetJoint);
  t.Field("preConnectedBody", &TwistLimitAdjust::preConnectedBody);
  t.Method("OnReset", &TwistLimitAdjust::OnReset);
}

void TwistLimitAdjust::OnReset() {
  targetJoint = engine::Ref<engine::CharacterJoint>(GetComponent<engine::CharacterJoint>());
}

void TwistLimitAdjust::CheckConnectedBody() {
  engine::CharacterJoint* joint = targetJoint.Get();
  if (!joint) return;
  engine::Rigidbody* connected = joint->connectedBody();
  if (connected == preConnectedBody.Get()) return;
  // Stored even when null, so unhitching and then hitching the same body again counts as a change.
  preConnectedBody = engine::Ref<engine::Rigidbody>(connected);
  if (connected) CaculateTwistLimit(joint);
}

void TwistLimitAdjust::CaculateTwistLimit(engine::CharacterJoint* joint) {
  const float maxAngle = std::fabs(joint->lowTwistLimit().limit) + std::fabs(joint->highTwistLimit().limit);
  float low = 0, high = 0;
  CaculateLimit(joint, maxAngle, 0.5f, low, high);
  // The limit structs are read back and only `limit` is replaced, so their other settings go back
  // to the joint as they were.
  engine::SoftJointLimit l = joint->lowTwistLimit(), h = joint->highTwistLimit();
  l.limit = low;
  h.limit = high;
  joint->SetLowTwistLimit(l);
  joint->SetHighTwistLimit(h);
}

void TwistLimitAdjust::CaculateLimit(engine::CharacterJoint* joint, float maxAngle, float lowLimitPercent,
                                     float& lowLimitValue, float& hightLimitValue) {
  engine::Rigidbody* connected = joint ? joint->connectedBody() : nullptr;
  // The outputs are left as the caller set them when there is no connected body.
  if (!connected) return;
  engine::Vector3 forward = joint->transform()->InverseTransformDirection(connected->transform()->forward());
  // Dropping the height part leaves the heading in the joint's own horizontal plane.
  forward.y = 0;
  const float angle = engine::Vector3::Angle(forward, engine::Vector3::Forward());
  const float sign = engine::Vector3::Angle(forward, engine::Vector3::Right()) < 90 ? -1.0f : 1.0f;
  // A heading towards the joint's right counts as negative. For 10 degrees to the right, a
  // `maxAngle` of 60 and a share of 0.5, the signed angle is -10 and the limits become -40 and 20.
  const float signedAngle = sign * angle;
  lowLimitValue = signedAngle - maxAngle * lowLimitPercent;
  hightLimitValue = (1 - lowLimitPercent) * maxAngle + signedAngle;
}
