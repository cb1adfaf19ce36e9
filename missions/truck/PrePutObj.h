#pragma once
// Puts an object onto the nearest truck body or plane carrier before play (it keeps its world pose).
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "missions/nodes/MissionNode.h"

class PrePutObj : public MissionNode {
  ENGINE_TYPE(PrePutObj, MissionNode)
 public:
  static void Reflect(engine::TypeInfo& t);
  bool isOnTruck = true;
  engine::Ref<engine::GameObject> obj;
  bool isOnPlane = false;
  void GetExData() override {
    MissionNode::GetExData();
    RegisterValue(isOnTruck, "isOnTruck");
  }
  void MissionInit() override;
  void MissionStart() override;
  void SetParent();
};
