/*
 * Leaves completion to a timed call, so the node stays active during the whole wait.
 */
#pragma once
// Waits `delayTime` seconds of game time, then completes.
#include "missions/nodes/MissionNode.h"

class DelayMission : public MissionNode {
  ENGINE_TYPE(DelayMission, MissionNode)
 public:
  static void Reflect(engine::TypeInfo& t) { t.Field("delayTime", &DelayMission::delayTime); }
  float delayTime = 0.5f;
  void GetExData() override {
    MissionNode::GetExData();
    RegisterValue(delayTime, "delayTime");
  }
  void MissionStart() override {
    MissionNode::MissionStart();
    // The call goes by name, which MissionNode::Reflect registers.
    Invoke("MissionComplete", delayTime);
  }
};
