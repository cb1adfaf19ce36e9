/*
 * Steps an index through the player's vehicle list and hands control to the vehicle found there,
 * once on waking and again with each call.
 */
#include "vehicles/control/VehicleTest.h"

#include "vehicles/control/UserVehicles.h"

void VehicleTest::Reflect(engine::TypeInfo& t) {
  t.Field("number", &VehicleTest::number);
  t.Method("ChangeVehicle", &VehicleTest::ChangeVehicle);
}

void VehicleTest::Awake() {
  ChangeVehicle();
  UserVehicles::GetSington()->SearchVehicle();
}

void VehicleTest::ChangeVehicle() {
  UserVehicles* set = UserVehicles::GetSington();
  if (set->vehicles.empty()) return;
  // The step comes before the lookup: from 0 with three vehicles, calls pick 1, then 2, then 0.
  if (++number >= static_cast<int>(set->vehicles.size())) number = 0;
  VehicleMachineCtrl* next = set->vehicles[static_cast<size_t>(number)].Get();
  set->ChangeVehicle(next ? next->gameObject() : nullptr, [] {});
}
