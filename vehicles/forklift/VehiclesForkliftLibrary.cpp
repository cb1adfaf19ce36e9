#include "vehicles/forklift/VehiclesForkliftLibrary.h"

#include <mutex>

#include "engine/object/TypeInfo.h"
#include "vehicles/control/VehiclesControlLibrary.h"
#include "vehicles/forklift/ForkliftMachineCtrl.h"

void RegisterVehiclesForkliftLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterVehiclesControlLibrary();
    engine::RegisterType<ForkliftMachineCtrl>();
  });
}
