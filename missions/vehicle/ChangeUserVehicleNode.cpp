/*
 * Moves control to another vehicle and completes within the same call. The isFromTruck and
 * isFromPlane flags use DriveOut, which takes a vehicle out of the carrier nearest to this node,
 * frees it and hands over control. The kind flags select a vehicle by name and apply only when
 * neither of those two is set.
 */
#include "missions/vehicle/ChangeUserVehicleNode.h"

#include "engine/core/Log.h"
#include "vehicles/control/UserVehicles.h"
#include "vehicles/looks/PartyBus.h"

void ChangeUserVehicleNode::Reflect(engine::TypeInfo& t) {
  t.Field("isTruck", &ChangeUserVehicleNode::isTruck);
  t.Field("isPlane", &ChangeUserVehicleNode::isPlane);
  t.Field("isForklift", &ChangeUserVehicleNode::isForklift);
  t.Field("isConstructionCrane", &ChangeUserVehicleNode::isConstructionCrane);
  t.Field("isSmallCar", &ChangeUserVehicleNode::isSmallCar);
  t.Field("isFromPlane", &ChangeUserVehicleNode::isFromPlane);
  t.Field("isFromTruck", &ChangeUserVehicleNode::isFromTruck);
}

void ChangeUserVehicleNode::GetExData() {
  MissionNode::GetExData();
  RegisterValue(isTruck, "isTruck");
  RegisterValue(isPlane, "isPlane");
  RegisterValue(isForklift, "isForklift");
  RegisterValue(isConstructionCrane, "isConstructionCrane");
  RegisterValue(isSmallCar, "isSmallCar");
  RegisterValue(isFromPlane, "isFromPlane");
  RegisterValue(isFromTruck, "isFromTruck");
}

namespace {
// The last vehicle loaded on the carrier, released and in control; none (with an error line) without one.
engine::GameObject* DriveOut(ContainInfo* carrier, const char* what, const std::string& node) {
  engine::GameObject* car = carrier ? carrier->GetOneCar() : nullptr;
  // No carrier nearby and a carrier with nothing loaded are treated alike.
  if (!car) {
    engine::Log::Error(std::string("ChangeUserVehicleNode ") + node + " found no vehicle loaded in the nearest " +
                           what + "; control stays",
                       node);
    return nullptr;
  }
  // The hold is lifted before the handover, so the player does not receive a vehicle that is still
  // frozen.
  if (auto* ctrl = car->GetComponent<VehicleMachineCtrl>()) ctrl->SetFreesed(nullptr, false, false);
  UserVehicles::GetSington()->ChangeVehicle(car);
  return car;
}
}  // namespace

void ChangeUserVehicleNode::MissionStart() {
  MissionNode::MissionStart();
  UserVehicles* set = UserVehicles::GetSington();
  // Does not return early, so the plane branch is still tested; with both flags set, the plane's
  // vehicle is handed over second.
  if (isFromTruck) DriveOut(set->GetNearestDoubleTruckBody(transform()), "truck body", nodeName);
  if (isFromPlane) {
    if (engine::GameObject* car = DriveOut(set->GetNearestPlane(transform()), "plane", nodeName))
      if (auto* bus = car->GetComponent<PartyBus>(); bus && bus->nowConnetBody)
        if (auto* body = bus->nowConnetBody->GetComponent<VehicleMachineCtrl>())
          body->SetFreesed(nullptr, false, false);
    // Reached even when DriveOut found nothing, so an empty plane does not block the mission.
    MissionComplete();
    return;
  }
  if (!isFromTruck) {
    const std::pair<bool, const char*> kinds[] = {{isTruck, "Truck"},
                                                  {isPlane, "Plane"},
                                                  {isForklift, "Forklift"},
                                                  {isConstructionCrane, "ConstructionCrane"},
                                                  {isSmallCar, "SmallCar"}};
    // There is no break after a match: with isTruck and isSmallCar both set, "Truck" is requested
    // first and "SmallCar" after it. With no flag set, control stays as it is.
    for (const auto& [on, kind] : kinds)
      if (on) set->ChangeVehicleByName(kind);
  }
  MissionComplete();
}
