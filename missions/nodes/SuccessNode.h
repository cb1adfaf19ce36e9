#pragma once
// The level's last step: posts "MissionComplete" once, however often it is started.
#include "missions/nodes/MissionNode.h"

class SuccessNode : public MissionNode {
  ENGINE_TYPE(SuccessNode, MissionNode)
 public:
  static void Reflect(engine::TypeInfo& t) { t.Field("doOnce", &SuccessNode::doOnce); }
  bool doOnce = true;
  void MissionStart() override;
  // Replaces the base: no rename, no parent, no jump.
  void MissionComplete() override;
};
