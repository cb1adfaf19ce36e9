#pragma once
// The operator in the crane's cab: the figure shows while the truck is driven and hides while the crane is worked;
// the two levers lean with the crane's live inputs.
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "vehicles/characters/AnimatorIKControl.h"
#include "vehicles/crane/CraneControl.h"

class CraneOperator : public engine::Behaviour {
  ENGINE_TYPE(CraneOperator, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<CraneControl> targetCrane;
  engine::Vector2 craneRotationInput;
  engine::Vector2 handerStretchInput;
  engine::Ref<engine::Transform> rotationHandler;
  engine::Vector3 rotationHandlerTargetRotation;
  engine::Ref<engine::Transform> stretchHandler;
  engine::Vector3 stretchHandlerTargetRotation;
  float handlerAngle = 0;
  // The posed operator figure; only its object is shown and hidden here.
  engine::Ref<AnimatorIKControl> craneOperatorAnimator;

  void Awake() override;
  void Update() override;
};
