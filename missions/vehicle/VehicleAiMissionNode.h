#pragma once
// Lets an autopilot vehicle drive a registered path; completes after a delay, or at the path's end.
#include "engine/object/Ref.h"
#include "missions/crane/ContainControlNode.h"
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
  engine::Ref<ContainControlNode> containNode;
  engine::Ref<VehicleAiMissionPath> targetMissionPath;

  // The linked container's id travels in the layout as this node's containid and is handed back on reading.
  void GetExData() override;
  void SetExData(const std::vector<EasyPrefabsStringData>& list) override;
  void MissionInit() override;
  void MissionStart() override;
  void SetInitPosition(engine::Transform* start);
  void FinishAiPath();
};
