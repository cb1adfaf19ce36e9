/*
 * Runs a parking step on a place that may ride on a truck body or a plane. `MissionInit` copies
 * the step's settings to the place and its event handler and schedules `SetParent`; `MissionStart`
 * shows the place and remembers the user's car. `Update` waits for `succeed` and schedules
 * `MissionComplete`, which hides the place and, if asked to, schedules the release of the boxes.
 * The loading itself is left to `ParkOKEvent`.
 */
#include "missions/parking/ParkVehicleNode.h"

#include "engine/core/Log.h"
#include "engine/object/Transform.h"
#include "missions/forklift/ForkliftBoxArea.h"
#include "missions/parking/ParkGuide.h"
#include "vehicles/control/UserVehicles.h"
#include "vehicles/looks/PartyBus.h"

void ParkVehicleNode::Reflect(engine::TypeInfo& t) {
  t.Field("keepTime", &ParkVehicleNode::keepTime);
  t.Field("position", &ParkVehicleNode::position);
  t.Field("isOnTruck", &ParkVehicleNode::isOnTruck);
  t.Field("isOnGround", &ParkVehicleNode::isOnGround);
  t.Field("isOnPlane", &ParkVehicleNode::isOnPlane);
  t.Field("isFromPlane", &ParkVehicleNode::isFromPlane);
  t.Field("isFromTruck", &ParkVehicleNode::isFromTruck);
  t.Field("forceParkOK", &ParkVehicleNode::forceParkOK);
  t.Field("isRequireforkliftBoxUnFreeze", &ParkVehicleNode::isRequireforkliftBoxUnFreeze);
  t.Field("parckAre", &ParkVehicleNode::parckAre);
  t.Field("parkOKEvent", &ParkVehicleNode::parkOKEvent);
  t.Field("ParkedCar", &ParkVehicleNode::ParkedCar);
  t.Field("doOnce", &ParkVehicleNode::doOnce);
  t.Method("SetParent", &ParkVehicleNode::SetParent);
  t.Method("UnFreeForkliftBox", &ParkVehicleNode::UnFreeForkliftBox);
}

void ParkVehicleNode::GetExData() {
  MissionNode::GetExData();
  RegisterValue(keepTime, "keepTime");
  RegisterValue(position, "position");
  RegisterValue(isOnTruck, "isOnTruck");
  RegisterValue(isOnGround, "isOnGround");
  RegisterValue(isOnPlane, "isOnPlane");
  RegisterValue(isFromPlane, "isFromPlane");
  RegisterValue(isFromTruck, "isFromTruck");
  RegisterValue(forceParkOK, "forceParkOK");
  RegisterValue(isRequireforkliftBoxUnFreeze, "isRequireforkliftBoxUnFreeze");
}

void ParkVehicleNode::MissionInit() {
  MissionNode::MissionInit();
  if (!parckAre) {
    engine::Log::Error("ParkVehicleNode " + name() + " has no parking place", name());
    return;
  }
  parckAre->gameObject()->SetActive(false);
  parckAre->completeTime = keepTime;
  // With this set the place succeeds on the first frame its conditions hold, and `keepTime` plays
  // no part.
  parckAre->forceParkOK = forceParkOK;
  if (parkOKEvent) {
    // The ground flag stays as authored on the handler.
    parkOKEvent->isOnTruck = isOnTruck;
    parkOKEvent->isOnPlane = isOnPlane;
  }
  if (isOnTruck) Invoke("SetParent", 0.1f);
  if (isOnPlane) Invoke("SetParent", 0.1f);
}

void ParkVehicleNode::SetParent() {
  if (!parckAre) return;
  engine::Transform* place = parckAre->transform();
  UserVehicles* set = UserVehicles::GetSington();
  if (isOnTruck) {
    // `position` runs from 0 to the cell count less one: with two cells, 1 is accepted while 2 and
    // -1 are reported. A cell whose reference is empty is reported too. In each of these cases the
    // truck branch leaves the place under its present parent.
    ContainInfo* body = set->GetNearestDoubleTruckBody(place);
    if (!body) {
      engine::Log::Error("ParkVehicleNode " + name() + ": no truck body to park on", name());
    } else if (position < 0 || position >= static_cast<int>(body->cellPosition.size()) ||
               !body->cellPosition[static_cast<size_t>(position)]) {
      engine::Log::Error(
          "ParkVehicleNode " + name() + ": the truck body " + body->name() + " has no cell " + std::to_string(position),
          name());
    } else {
      place->SetParent(body->cellPosition[static_cast<size_t>(position)].Get(), true);
    }
  }
  // No cell is chosen here: the place hangs on the plane itself, which replaces a truck parent if
  // both flags are set.
  if (isOnPlane) {
    if (ContainInfo* plane = set->GetNearestPlane(place))
      place->SetParent(plane->transform(), true);
    else
      engine::Log::Error("ParkVehicleNode " + name() + ": no plane to park in", name());
  }
}

void ParkVehicleNode::MissionStart() {
  MissionNode::MissionStart();
  ParkGuide::AddTarget(transform(), false);
  if (parckAre) parckAre->gameObject()->SetActive(true);
  // Kept now because the user may have changed vehicles by the time the boxes are released.
  ParkedCar = UserVehicles::GetSington()->nowUserCar;
}

void ParkVehicleNode::Update() {
  if (!isActive || !doOnce || !parckAre || !parckAre->succeed) return;
  // `succeed` can stay true during the 0.1 s delay, so without this flag each frame in between
  // would schedule another completion.
  doOnce = false;
  Invoke("MissionComplete", 0.1f);
}

void ParkVehicleNode::MissionComplete() {
  // Switching the place off also runs its `OnDisable`, which removes a bar still on screen.
  if (parckAre) parckAre->gameObject()->SetActive(false);
  ParkGuide::RemoveTarget(transform(), false);
  if (isRequireforkliftBoxUnFreeze) Invoke("UnFreeForkliftBox", 0.5f);
  MissionNode::MissionComplete();
}

void ParkVehicleNode::UnFreeForkliftBox() {
  engine::GameObject* car = ParkedCar.Get();
  if (!car) return;
  auto release = [](engine::GameObject* holder) {
    if (!holder) return;
    // Sent by name to the area's object: letting its boxes go is the delivery area's own business.
    if (auto* area = holder->GetComponentInChildren<ForkliftBoxArea>(true))
      area->gameObject()->SendMessage("SetForkliftBoxFreesed", false, engine::SendMessageOptions::DontRequireReceiver);
  };
  // Boxes may ride on the body hitched to a bus as well as on the car itself, so both are told;
  // the null test in the lambda covers a bus with nothing hitched.
  if (auto* bus = car->GetComponent<PartyBus>()) release(bus->nowConnetBody.Get());
  release(car);
}
