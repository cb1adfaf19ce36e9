#pragma once
// Picks the cargo nearest to the node as the one to work with.
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "missions/nodes/MissionNode.h"

class ChooseCargoBoxNode : public MissionNode {
  ENGINE_TYPE(ChooseCargoBoxNode, MissionNode)
 public:
  static void Reflect(engine::TypeInfo& t) { t.Field("view", &ChooseCargoBoxNode::view); }
  engine::Ref<engine::GameObject> view;

  void MissionInit() override;
  void MissionStart() override;
};
