#pragma once
// Back the hitched body into a place and unhitch it there. It waits, even with the place succeeded, until the parked
// vehicle has a body hitched.
#include "engine/object/Ref.h"
#include "missions/nodes/MissionNode.h"
#include "missions/parking/ParkArea.h"

class UnlockBodyNode : public MissionNode {
  ENGINE_TYPE(UnlockBodyNode, MissionNode)
 public:
  static void Reflect(engine::TypeInfo& t);
  bool isOther = false;
  engine::Ref<ParkArea> parckAre;

  void GetExData() override {
    MissionNode::GetExData();
    RegisterValue(isOther, "isOther");
  }
  void Start() override;
  void Init();
  void MissionInit() override;
  void MissionStart() override;
  void MissionComplete() override;
  void Update() override;
};
