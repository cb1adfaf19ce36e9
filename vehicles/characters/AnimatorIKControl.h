#pragma once
// Poses a figure through inverse kinematics: each active goal configuration pulls its hand or foot to its target
// (position and rotation, weighted), each active hint bends its knee or elbow towards its target. The targets are
// helpers placed in the scene; their meshes are hidden when the figure starts and can be shown for authoring.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorIKHandler.h"
#include "engine/anim/AvatarIKGoal.h"
#include "engine/anim/AvatarIKHint.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeInfo.h"

struct IKConfigure {
  ENGINE_RECORD(IKConfigure)
  static void Reflect(engine::TypeInfo& t);

  bool ikActive = false;
  engine::AvatarIKGoal targetIk = engine::AvatarIKGoal::LeftFoot;
  bool positionIk = true;
  bool rotationIk = true;
  engine::Ref<engine::Transform> targetTransform;
  float weight = 1.0f;
};

struct IKHintConfigure {
  ENGINE_RECORD(IKHintConfigure)
  static void Reflect(engine::TypeInfo& t);

  bool ikActive = false;
  engine::AvatarIKHint targetIkHint = engine::AvatarIKHint::LeftKnee;
  engine::Ref<engine::Transform> targetTransform;
  float weight = 1.0f;
};

class AnimatorIKControl : public engine::Behaviour, public engine::AnimatorIKHandler {
  ENGINE_TYPE(AnimatorIKControl, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Animator> animator;
  std::vector<IKConfigure> iKConfigures;
  std::vector<IKHintConfigure> iKHintConfigures;

  void Start() override;
  void OnAnimatorIK(int layerIndex) override;

  // Show or hide the meshes of the goal targets (targets without one are skipped).
  void EnableRender() { ToggleTargetTransformRender(true); }
  void DisableRender() { ToggleTargetTransformRender(false); }
  void ToggleTargetTransformRender(bool show);

  void SetIkControlWeight(float weight);
  void SetTargetIkControlWeight(engine::AvatarIKGoal goal, float weight);
  void SetTargetIkControlTarget(engine::AvatarIKGoal goal, engine::Transform* target);
  void SetIkHintControlWeight(float weight);
  void SetTargetIkHintControlWeight(engine::AvatarIKHint hint, float weight);
  void SetTargetIkHintControlTarget(engine::AvatarIKHint hint, engine::Transform* target);
};
