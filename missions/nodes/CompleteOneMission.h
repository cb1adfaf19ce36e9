#pragma once
// Reports task `missionIndex` done to the level controller, then moves on.
#include "missions/nodes/MissionNode.h"

class CompleteOneMission : public MissionNode {
  ENGINE_TYPE(CompleteOneMission, MissionNode)
 public:
  static void Reflect(engine::TypeInfo& t) { t.Field("missionIndex", &CompleteOneMission::missionIndex); }
  int missionIndex = 2;
  void GetExData() override {
    MissionNode::GetExData();
    RegisterValue(missionIndex, "missionIndex");
  }
  void MissionStart() override;
};
