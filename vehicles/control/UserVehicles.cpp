/*
 * Tracks the player's vehicles and moves control between them. The lookups by name or distance
 * pick a vehicle from the lists, and ChangeVehicle does the handover: it releases the old one,
 * frees and starts the new one, then updates the current car and its guide arrow. The controller
 * lookups cache their component and refresh it when the current car differs.
 */
#include "vehicles/control/UserVehicles.h"

#include "engine/core/Log.h"
#include "engine/object/Find.h"

void UserVehicles::Reflect(engine::TypeInfo& t) {
  t.Field("vehicles", &UserVehicles::vehicles);
  t.Field("nowUserCar", &UserVehicles::nowUserCar);
  t.Field("cameraList", &UserVehicles::cameraList);
}

UserVehicles* UserVehicles::GetSington() {
  // A registry destroyed with its scene reads as empty here, so the next call builds a new one.
  if (!sington) {
    engine::GameObject* g = engine::GameObject::Create("UserVehicles");
    sington = engine::Ref<UserVehicles>(g->AddComponent<UserVehicles>());
  }
  return sington.Get();
}

VehicleMachineCtrl* UserVehicles::vehicleMachineCtrl() {
  engine::GameObject* car = nowUserCar.Get();
  if (!car) return nullptr;
  // The cached controller is fetched again only when it is gone or sits on another car.
  if (!_vehicleMachineCtrl || _vehicleMachineCtrl->gameObject() != car)
    _vehicleMachineCtrl = engine::Ref<VehicleMachineCtrl>(car->GetComponent<VehicleMachineCtrl>());
  return _vehicleMachineCtrl.Get();
}

bool UserVehicles::inControling() {
  engine::GameObject* car = nowUserCar.Get();
  if (!car) return false;
  if (!usingCar || usingCar->gameObject() != car)
    usingCar = engine::Ref<engine::CarPhysicsController>(car->GetComponent<engine::CarPhysicsController>());
  // False also for a current car without a CarPhysicsController.
  return usingCar && usingCar->canControl;
}

void UserVehicles::SearchVehicle() {
  vehicles.clear();
  for (VehicleMachineCtrl* v : engine::FindObjectsOfType<VehicleMachineCtrl>()) vehicles.emplace_back(v);
  // Only marks the first vehicle found as current; no control is handed over. When none is found
  // the old current car stays.
  if (!vehicles.empty()) nowUserCar = engine::Ref<engine::GameObject>(vehicles.front()->gameObject());
}

void UserVehicles::ChangeVehicle(engine::GameObject* target, const std::function<void()>& callBack) {
  VehicleMachineCtrl* next = target ? target->GetComponent<VehicleMachineCtrl>() : nullptr;
  if (target && !next) {
    // Handing control to something that cannot drive would leave the player with nothing: keep what there is.
    engine::Log::Error("ChangeVehicle: '" + target->name() + "' has no vehicle controller", target->name());
    return;
  }
  engine::GameObject* previous = nowUserCar.Get();
  // The old vehicle is released before the new one starts: if both are the same, the reverse order
  // would end with control switched off.
  if (previous)
    if (VehicleMachineCtrl* old = previous->GetComponent<VehicleMachineCtrl>()) old->ChangeToCanControl(false);
  if (next) {
    // A vehicle may arrive frozen on a carrier, so it is detached and made movable before it gets
    // control.
    next->SetFreesed(nullptr, false, false);
    next->ChangeToCanControl(true);
    cameraList = next->cameraList;
    if (!previous)
      if (SmoothFollow* f = next->followCamera.Get())
        for (int i = 0; i < 3; ++i) f->UpdateCamera(true);
  }
  nowUserCar = engine::Ref<engine::GameObject>(target);
  _vehicleQuanLookAt = engine::Ref<QuanLookAt>(target ? target->GetComponentInChildren<QuanLookAt>() : nullptr);
  // Runs last, so the callback already sees the new current car. A null target also gets here,
  // leaving no car in control.
  if (callBack) callBack();
}

void UserVehicles::ChangeVehicleByName(std::string_view name, const std::function<void()>& callBack) {
  // Without a match nothing changes and the callback is not run.
  if (engine::GameObject* g = GetVehicleByName(name)) ChangeVehicle(g, callBack);
}

engine::GameObject* UserVehicles::GetVehicleByName(std::string_view name) {
  for (auto& v : vehicles)
    if (v && v->gameObject()->name().find(name) != std::string::npos) return v->gameObject();
  return nullptr;
}

void UserVehicles::ChangeVehicleByDiatance(engine::Transform* from, const std::function<void()>& callBack) {
  if (VehicleMachineCtrl* v = GetClosedVehicleByDiatance(from)) ChangeVehicle(v->gameObject(), callBack);
}

VehicleMachineCtrl* UserVehicles::GetClosedVehicleByDiatance(engine::Transform* from) {
  const int i = GetClosestVehicle(vehicles, from);
  // A null `from` gives -1, and so null, unless the list has just one entry, which is returned
  // unmeasured.
  return i < 0 ? nullptr : vehicles[static_cast<size_t>(i)].Get();
}

VehicleMachineCtrl* UserVehicles::GetNearestVehicle(engine::Transform* from, const std::function<void()>&) {
  // Unlike the index lookup, a null `from` yields the first live vehicle.
  return NearestOf(from, vehicles);
}

VehicleMachineCtrl* UserVehicles::GetNearestUserCrane(engine::Transform* from, const std::function<void()>&) {
  return NearestOf(from, userCrane);
}

CargoBox* UserVehicles::getNearestCargoBox(engine::Transform* from) {
  const int i = GetClosestTarget(cargoBoxs, from);
  return i < 0 ? nullptr : cargoBoxs[static_cast<size_t>(i)].Get();
}

void UserVehicles::ClearVehicles() {
  nowUserCar = nullptr;
  for (auto& v : vehicles)
    if (v) engine::Destroy(v->gameObject());
  vehicles.clear();
  userCrane.clear();
  // The carrier lists are left alone, as each ContainInfo takes itself off when destroyed.
  _vehicleQuanLookAt = nullptr;
}

// Returns the member list itself, so callers add and erase in place. Names must match exactly.
std::vector<engine::Ref<ContainInfo>>* UserVehicles::BodyList(std::string_view bodyName) {
  if (bodyName == "TruckBody") return &userTruckBody;
  if (bodyName == "Plane") return &userPlane;
  if (bodyName == "PlateBody") return &userPlateBody;
  return nullptr;
}
