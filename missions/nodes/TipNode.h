#pragma once
// Shows a tutorial picture after `delayTime`, freezes the game, and completes on a tap that comes at least 1 s of
// real time after the picture appeared.
#include "engine/object/GameObject.h"
#include "missions/nodes/MissionNode.h"

class TipNode : public MissionNode {
  ENGINE_TYPE(TipNode, MissionNode)
 public:
  static void Reflect(engine::TypeInfo& t);
  float delayTime = 1;
  engine::Ref<engine::GameObject> tip;
  bool readOver = false;
  bool used = false;

  void GetExData() override {
    MissionNode::GetExData();
    RegisterValue(delayTime, "delayTime");
  }
  void Awake() override;
  void Update() override;
  void MissionStart() override;
  void MissionComplete() override;
  void ShowTip();
};
