#include "vehicles/camera/VehiclesCameraLibrary.h"

#include <mutex>

#include "core/hub/CoreHubLibrary.h"
#include "engine/object/TypeInfo.h"
#include "vehicles/camera/CarBackCameraDeal.h"
#include "vehicles/camera/SmoothFollow.h"

void RegisterVehiclesCameraLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterCoreHubLibrary();
    engine::RegisterType<CarBackCameraDeal>();
    engine::RegisterType<SmoothFollow>();
  });
}
