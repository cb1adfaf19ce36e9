#include "vehicles/accessories/VehiclesAccessoriesLibrary.h"

#include <mutex>

#include "engine/object/TypeInfo.h"
#include "engine/ui/UiLibrary.h"
#include "vehicles/accessories/CarInsideRadio.h"
#include "vehicles/accessories/Cargocontrol.h"

void RegisterVehiclesAccessoriesLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    engine::RegisterUiLibrary();
    engine::RegisterType<CarInsideRadio>();
    engine::RegisterType<Cargocontrol>();
  });
}
