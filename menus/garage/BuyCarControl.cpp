/*
 * Supplies the carousel with a copy of the garage's cars, empty without a garage.
 */
#include "menus/garage/BuyCarControl.h"

#include "menus/garage/Garage.h"

std::vector<std::shared_ptr<CarData>> BuyCarControl::targetList() const {
  Garage* g = garage.Get();
  return g ? g->cars : std::vector<std::shared_ptr<CarData>>{};
}
