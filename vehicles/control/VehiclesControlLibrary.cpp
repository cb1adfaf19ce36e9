#include "vehicles/control/VehiclesControlLibrary.h"

#include <mutex>

#include "engine/carphysics/CarPhysicsLibrary.h"
#include "engine/object/TypeInfo.h"
#include "vehicles/camera/VehiclesCameraLibrary.h"
#include "vehicles/control/UserVehicles.h"
#include "vehicles/control/VehicleMachineCtrl.h"

void RegisterVehiclesControlLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterVehiclesCameraLibrary();
    engine::RegisterCarPhysicsLibrary();
    engine::RegisterType<UserVehicles>();
    engine::RegisterType<VehicleMachineCtrl>();
  });
}
