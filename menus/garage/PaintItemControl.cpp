/*
 * Returns a copy of the shown vehicle's paints, or an empty list without garage or vehicle.
 */
#include "menus/garage/PaintItemControl.h"

#include "menus/garage/Garage.h"

std::vector<std::shared_ptr<ItemData>> PaintItemControl::targetList() const {
  Garage* g = garage.Get();
  auto car = g ? g->GetNowCar() : nullptr;
  return car ? car->paint_list : std::vector<std::shared_ptr<ItemData>>{};
}
