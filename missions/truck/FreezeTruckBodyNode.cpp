/*
 * Passes isFreeze to the controller of the first entry in userTruckBody and completes in the same
 * call.
 */
#include "missions/truck/FreezeTruckBodyNode.h"

#include "engine/core/Log.h"
#include "vehicles/control/UserVehicles.h"

void FreezeTruckBodyNode::MissionStart() {
  MissionNode::MissionStart();
  DoFreeze();
  MissionComplete();
}

void FreezeTruckBodyNode::DoFreeze() {
  UserVehicles* set = UserVehicles::GetSington();
  ContainInfo* body = set->userTruckBody.empty() ? nullptr : set->userTruckBody.front().Get();
  auto* ctrl = body ? body->GetComponent<VehicleMachineCtrl>() : nullptr;
  // An empty list, a lost reference and a missing controller all end here; MissionStart still
  // completes the node.
  if (!ctrl) {
    engine::Log::Error("FreezeTruckBodyNode " + nodeName + " found no truck body to hold or free", name());
    return;
  }
  ctrl->SetFreesed(nullptr, isFreeze, false);
}
