/*
 * Keeps the area object switched off from MissionInit until the step starts, then shows it and
 * completes within the same call.
 */
#include "missions/crane/CraftLandTipAreaNode.h"

void CraftLandTipAreaNode::Reflect(engine::TypeInfo& t) {
  t.Field("AreaTrigger", &CraftLandTipAreaNode::AreaTrigger);
  t.Field("AreaBoxCollider", &CraftLandTipAreaNode::AreaBoxCollider);
}

void CraftLandTipAreaNode::MissionInit() {
  MissionNode::MissionInit();
  if (engine::GameObject* area = AreaTrigger.Get()) area->SetActive(false);
}

void CraftLandTipAreaNode::MissionStart() {
  MissionNode::MissionStart();
  MissionComplete();
}

void CraftLandTipAreaNode::MissionComplete() {
  // Shown before the base completion, so the area is already visible to whatever that call sets
  // off.
  if (engine::GameObject* area = AreaTrigger.Get()) area->SetActive(true);
  MissionNode::MissionComplete();
}
