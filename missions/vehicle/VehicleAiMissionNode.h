#pragma once
// Lets an autopilot vehicle drive a registered path; completes after a delay, or at the path's end.
#include "engine/object/Ref.h"
#include "missions/nodes/MissionNode.h"
#include "missions/vehicle/VehicleAiMissionPath.h"
#include "vehicles/ai/VehiclePositionAiPathControl.h"

class VehicleAiMissionNode : public MissionNode {
  ENGINE_TYPE(VehicleAiMissionNode, MissionNode)
 public:
  static void Reflect(engine::TypeInfo& t);
  int pathId = 0;
  bool requireFinishAction = false;
  bool skipToFirstPoint = false;
  bool destroyAfterfinish = false;
  int containid = 0;
  engine::Ref<VehiclePositionAiPathControl> aiPathControl;
  float additionDelayNextMission = 0.5f;
  engine::Ref<VehicleAiMissionPath> targetMissionPath;

  void GetExData() override;
  void MissionInit() override;
  void MissionStart() override;
  void SetInitPosition(engine::Transform* start);
  void FinishAiPath();
};
