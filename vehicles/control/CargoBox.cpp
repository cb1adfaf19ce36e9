#include "vehicles/control/CargoBox.h"

#include "vehicles/control/UserVehicles.h"

void CargoBox::Reflect(engine::TypeInfo& t) {
  t.Field("isCargoBox", &CargoBox::isCargoBox);
  t.Field("isSmallCar", &CargoBox::isSmallCar);
}

void CargoBox::Start() {
  if (isCargoBox || isSmallCar) UserVehicles::GetSington()->cargoBoxs.emplace_back(this);
}
