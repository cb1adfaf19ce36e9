/*
 * Keeps a carrier body listed in UserVehicles from Start to OnDestroy; `bodyName` picks the list
 * both times, so it must not change in between.
 */
#include "vehicles/control/ContainInfo.h"

#include <algorithm>

#include "vehicles/control/UserVehicles.h"

void ContainInfo::Reflect(engine::TypeInfo& t) {
  t.Field("bodyName", &ContainInfo::bodyName);
  t.Field("InBodyCar", &ContainInfo::InBodyCar);
  t.Field("cellPosition", &ContainInfo::cellPosition);
}

engine::GameObject* ContainInfo::GetOneCar() {
  // Destroyed vehicles are popped and skipped, so null means the list is now empty.
  while (!InBodyCar.empty()) {
    engine::GameObject* car = InBodyCar.back().Get();
    InBodyCar.pop_back();
    if (car) return car;
  }
  return nullptr;
}

void ContainInfo::Start() {
  if (auto* list = UserVehicles::GetSington()->BodyList(bodyName)) list->emplace_back(this);
}

void ContainInfo::OnDestroy() {
  // Looked up without creating it: GetSington could build a new set during teardown.
  UserVehicles* set = UserVehicles::unSafeSington();
  if (auto* list = set ? set->BodyList(bodyName) : nullptr)
    std::erase_if(*list, [this](const engine::Ref<ContainInfo>& r) { return r.Get() == this; });
}
