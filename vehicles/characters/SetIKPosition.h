#pragma once
// One limb reaching a moving target in the animator's IK pass; the reach fades in over half a second.
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorIKHandler.h"
#include "engine/anim/AvatarIKGoal.h"
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

class SetIKPosition : public engine::Behaviour, public engine::AnimatorIKHandler {
  ENGINE_TYPE(SetIKPosition, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  engine::Ref<engine::Transform> target;
  engine::Ref<engine::Animator> animator;
  engine::AvatarIKGoal type = engine::AvatarIKGoal::RightHand;
  engine::Vector3 offset;
  float weight = 0;
  engine::Vector3 pos;
  void OnEnable() override { weight = 0; }
  void OnAnimatorIK(int layerIndex) override;
};
