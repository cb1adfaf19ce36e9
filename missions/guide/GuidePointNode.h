#pragma once
// A point the player drives through: shown and listed as a guide target while running, taken by the vehicle's
// "ParkCube", optionally paying a small coin reward.
#include <string>

#include "engine/object/GameObject.h"
#include "missions/nodes/MissionNode.h"

class GuidePointNode : public MissionNode {
  ENGINE_TYPE(GuidePointNode, MissionNode)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::GameObject> view;
  std::string eatSoundEffect;
  bool isOther = false;
  std::string guidePointRewardMessage = "GuidePointReward";

  void GetExData() override {
    MissionNode::GetExData();
    RegisterValue(isOther, "isOther");
  }
  void Awake() override { Invoke("FreashColor", 0.1f); }
  void FreashColor();
  void MissionInit() override;
  void MissionStart() override;
  void MissionComplete() override;
  void OnTriggerEnter(engine::Collider* other) override;
};
