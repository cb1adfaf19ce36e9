#pragma once
// Shows a landing tip area; the step completes as it starts.
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "missions/nodes/MissionNode.h"

class CraftLandTipAreaNode : public MissionNode {
  ENGINE_TYPE(CraftLandTipAreaNode, MissionNode)
 public:
  static void Reflect(engine::TypeInfo& t);
  engine::Ref<engine::GameObject> AreaTrigger;
  engine::Ref<engine::BoxCollider> AreaBoxCollider;

  void MissionInit() override;
  void MissionStart() override;
  void MissionComplete() override;
};
