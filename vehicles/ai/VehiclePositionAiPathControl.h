#pragma once
// Strings the autopilot's point drives together along `pathPoint` and reports when the last point is reached. The
// next point is found from the current target's place in the list, so the points must be distinct.
#include <functional>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "vehicles/ai/AiPointCondition.h"
#include "vehicles/ai/VehiclePositionAiControl.h"

class VehiclePositionAiPathControl : public engine::Behaviour {
  ENGINE_TYPE(VehiclePositionAiPathControl, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::vector<engine::Ref<engine::Transform>> pathPoint;
  engine::Ref<VehiclePositionAiControl> aiControl;
  std::function<void()> aiPathActionCallBack;
  int currentPointIndex = -1;
  int lastPointIndex = -1;
  AiPointCondition middlePointCondition;
  AiPointCondition finalPointCondition;

  // Ignored while the autopilot has a drive in progress.
  void BeginAiPathControl(std::function<void()> callback);
  void BeginAiPathControl() { BeginAiPathControl(nullptr); }
  void NextAiPathPoint();
  void EndAiPathControl();
};
