#pragma once
// The self-starting root of a tree: starts itself once at its first frame and moves on 0.05 s later.
#include "missions/nodes/MissionNode.h"

class NodeStart : public MissionNode {
  ENGINE_TYPE(NodeStart, MissionNode)
 public:
  static void Reflect(engine::TypeInfo& t) { t.Field("doOnce", &NodeStart::doOnce); }
  bool doOnce = true;
  void Start() override;
  void MissionStart() override;
};
