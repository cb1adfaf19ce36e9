#include "vehicles/traffic/VehiclesTrafficLibrary.h"

#include <mutex>

#include "engine/object/ObjectLibrary.h"
#include "engine/object/TypeInfo.h"
#include "vehicles/traffic/BusRoadInfo.h"
#include "vehicles/traffic/EasyTrafficSystem.h"

void RegisterVehiclesTrafficLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    engine::RegisterObjectLibrary();
    engine::RegisterType<BusRoadInfo>();
    engine::RegisterType<EasyTrafficSystem>();
  });
}
