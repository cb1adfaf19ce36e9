/*
 * Setup parks the referenced vehicle and the first start hands it to the player through
 * UserVehicles, with doOnce shutting out later starts.
 */
#include "missions/plane/PlaneNode.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "vehicles/control/UserVehicles.h"

void PlaneNode::Reflect(engine::TypeInfo& t) { t.Field("vehicleMachineCtrl", &PlaneNode::vehicleMachineCtrl); }

void PlaneNode::MissionInit() {
  MissionNode::MissionInit();
  VehicleMachineCtrl* vehicle = vehicleMachineCtrl.Get();
  if (!vehicle) {
    engine::Log::Error("PlaneNode " + gameObject()->name() + ": no vehicle to hand over", name());
    return;
  }
  vehicle->transform()->SetParent(nullptr, true);
  if (engine::Rigidbody* body = vehicle->Rigid()) body->SetIsKinematic(true);
}

void PlaneNode::MissionStart() {
  if (!doOnce) return;
  MissionNode::MissionStart();
  if (VehicleMachineCtrl* vehicle = vehicleMachineCtrl.Get()) {
    vehicle->SetFreesed(nullptr, false, false);
    UserVehicles::GetSington()->ChangeVehicle(vehicle->gameObject());
  }
  // Cleared before completing, so that a start coming back in from MissionComplete would already
  // be turned away at the top.
  doOnce = false;
  MissionComplete();
}
