#pragma once
// Re-centres a joint's twist range on the angle at which it was hitched, so a body hitched at an angle keeps its
// full range either way.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"

class TwistLimitAdjust : public engine::Behaviour {
  ENGINE_TYPE(TwistLimitAdjust, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  engine::Ref<engine::CharacterJoint> targetJoint;
  engine::Ref<engine::Rigidbody> preConnectedBody;

  void CheckConnectedBody();
  static void CaculateTwistLimit(engine::CharacterJoint* joint);
  // The limits centred (at `lowLimitPercent` of the range below) on the connected body's heading.
  static void CaculateLimit(engine::CharacterJoint* joint, float maxAngle, float lowLimitPercent, float& lowLimitValue,
                            float& hightLimitValue);
  void OnReset();
  void Update() override { CheckConnectedBody(); }
};
