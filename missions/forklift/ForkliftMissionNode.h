#pragma once
// A delivery step of the forklift levels; for now the boxes it asks for and the area they go to.
#include "engine/object/Ref.h"
#include "missions/forklift/ForkliftBoxArea.h"
#include "missions/nodes/MissionNode.h"

class ForkliftMissionNode : public MissionNode {
  ENGINE_TYPE(ForkliftMissionNode, MissionNode)
 public:
  static void Reflect(engine::TypeInfo& t);
  int needBoxNumber = 1;
  engine::Ref<ForkliftBoxArea> boxArea;
  void GetExData() override {
    MissionNode::GetExData();
    RegisterValue(needBoxNumber, "needBoxNumber");
  }
};
