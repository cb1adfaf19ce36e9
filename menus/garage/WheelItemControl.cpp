/*
 * Supplies the current vehicle's wheel records, looked up afresh on each call and empty without a
 * garage or vehicle.
 */
#include "menus/garage/WheelItemControl.h"

#include "menus/garage/Garage.h"

std::vector<std::shared_ptr<ItemData>> WheelItemControl::targetList() const {
  Garage* g = garage.Get();
  auto car = g ? g->GetNowCar() : nullptr;
  return car ? car->wheel_list : std::vector<std::shared_ptr<ItemData>>{};
}
