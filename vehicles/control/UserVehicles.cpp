#include "vehicles/control/UserVehicles.h"

#include "engine/carphysics/CarPhysicsController.h"
#include "engine/object/Find.h"

UserVehicles* UserVehicles::GetSington() {
  if (!sington)
    sington = engine::Ref<UserVehicles>(engine::GameObject::Create("UserVehicles")->AddComponent<UserVehicles>());
  return sington.Get();
}

VehicleMachineCtrl* UserVehicles::vehicleMachineCtrl() const {
  return nowUserCar ? nowUserCar->GetComponent<VehicleMachineCtrl>() : nullptr;
}

bool UserVehicles::inControling() const {
  if (!nowUserCar) return false;
  auto* car = nowUserCar->GetComponent<engine::CarPhysicsController>();
  return car && car->canControl;
}

void UserVehicles::SearchVehicle() {
  vehicles.clear();
  for (auto* v : engine::FindObjectsOfType<VehicleMachineCtrl>()) vehicles.emplace_back(v);
  if (!vehicles.empty()) nowUserCar = engine::Ref<engine::GameObject>(vehicles.front()->gameObject());
}

void UserVehicles::ChangeVehicle(engine::GameObject* target, const std::function<void()>& callBack) {
  if (!target) return;
  nowUserCar = engine::Ref<engine::GameObject>(target);
  if (callBack) callBack();
}

void UserVehicles::ClearVehicles() {
  for (auto& v : vehicles)
    if (v) engine::Destroy(v->gameObject());
  vehicles.clear();
}
