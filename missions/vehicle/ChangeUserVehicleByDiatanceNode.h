#pragma once
// Hands control to the registered vehicle nearest to the node and completes.
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "missions/nodes/MissionNode.h"

class ChangeUserVehicleByDiatanceNode : public MissionNode {
  ENGINE_TYPE(ChangeUserVehicleByDiatanceNode, MissionNode)
 public:
  static void Reflect(engine::TypeInfo& t) { t.Field("view", &ChangeUserVehicleByDiatanceNode::view); }
  engine::Ref<engine::GameObject> view;
  void MissionInit() override {
    if (view) view->SetActive(false);
    MissionNode::MissionInit();
  }
  void MissionStart() override;
};
