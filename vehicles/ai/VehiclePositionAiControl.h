#pragma once
// The autopilot: drives the vehicle to one target point by writing its car-physics inputs every frame, as a driver
// would, so the vehicle keeps its physical behaviour. The component's enabled flag is its run switch: it is on only
// while a drive is in progress.
#include <functional>

#include "engine/carphysics/CarPhysicsController.h"
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "vehicles/ai/AiPointCondition.h"

class VehiclePositionAiControl : public engine::Behaviour {
  ENGINE_TYPE(VehiclePositionAiControl, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::CarPhysicsController> carTarget;
  engine::Ref<engine::Transform> anchorPosition;
  bool ignoreHeighDistance = true;
  float steerInputMoveSpeed = 0.5f;  // per second
  AiPointCondition pointCondition;
  std::function<void()> moveActionFinishCallBack;

  float currentDistance = 0;
  engine::Ref<engine::Transform> targetPosition;
  engine::Vector3 currentDistanceVector;
  engine::Vector3 currentDistanceInverseVector;
  float currentInitCaculateSteerAngle = 0;
  float currentCaculateSteerAngle = 0;
  float currentWantedSteerAngle = 0;
  float currentSteerInput = 0;

  bool inTestMode = false;
  engine::Ref<engine::Transform> testPosition;
  bool inActionState = false;

  void BeginMoveTargetPosition(engine::Transform* target, const AiPointCondition& condition,
                               std::function<void()> callback);
  void EndMoveAction();
  void Init() { SetEnabled(false); }

  void Update() override;
};
