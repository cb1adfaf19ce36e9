#pragma once
// Opens (with its sound) or closes the scene door's named tween "Door", then completes.
#include "missions/nodes/MissionNode.h"

class DoorNode : public MissionNode {
  ENGINE_TYPE(DoorNode, MissionNode)
 public:
  static void Reflect(engine::TypeInfo& t) { t.Field("isOpen", &DoorNode::isOpen); }
  bool isOpen = true;
  void MissionStart() override;
};
