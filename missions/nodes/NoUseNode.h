#pragma once
// A placeholder step: completes as soon as it starts.
#include "missions/nodes/MissionNode.h"

class NoUseNode : public MissionNode {
  ENGINE_TYPE(NoUseNode, MissionNode)
 public:
  static void Reflect(engine::TypeInfo&) {}
  void MissionStart() override {
    MissionNode::MissionStart();
    MissionNode::MissionComplete();
  }
};
