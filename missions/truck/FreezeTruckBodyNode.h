#pragma once
// Holds (or frees) the first registered truck body through its vehicle controller, then completes.
#include "missions/nodes/MissionNode.h"

class FreezeTruckBodyNode : public MissionNode {
  ENGINE_TYPE(FreezeTruckBodyNode, MissionNode)
 public:
  static void Reflect(engine::TypeInfo& t) { t.Field("isFreeze", &FreezeTruckBodyNode::isFreeze); }
  bool isFreeze = true;
  void GetExData() override {
    MissionNode::GetExData();
    RegisterValue(isFreeze, "isFreeze");
  }
  void MissionStart() override;
  void DoFreeze();
};
