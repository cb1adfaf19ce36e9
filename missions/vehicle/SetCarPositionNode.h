#pragma once
// Puts the current vehicle at the node's pose and lets it settle without wheel forces for a moment. It starts itself
// as soon as its object starts, wherever it sits in the tree, and again whenever the tree starts it.
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "missions/nodes/MissionNode.h"

class SetCarPositionNode : public MissionNode {
  ENGINE_TYPE(SetCarPositionNode, MissionNode)
 public:
  static void Reflect(engine::TypeInfo& t);
  engine::Ref<engine::GameObject> view;

  void Start() override;
  void MissionInit() override;
  void MissionStart() override;
  void SetCarPosition();
  void CarSetPoint();
  void Reset();

 private:
  engine::Ref<engine::GameObject> car_;
};
