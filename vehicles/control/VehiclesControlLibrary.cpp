/*
 * Makes the vehicle control components known to the engine's type registry, along with the
 * libraries registered beside them. A single call first installs a reset for static state, then
 * runs the registration of the camera, looks, input, accessories, limits, sound and audio
 * libraries, and last registers this library's own types one by one. Further calls change nothing.
 */
#include "vehicles/control/VehiclesControlLibrary.h"

#include <mutex>

#include "engine/audio/AudioLibrary.h"
#include "engine/object/TypeInfo.h"
#include "engine/runtime/Runtime.h"
#include "vehicles/control/VehicleLevel.h"
#include "engine/sound/SoundLibrary.h"
#include "vehicles/accessories/VehiclesAccessoriesLibrary.h"
#include "vehicles/camera/VehiclesCameraLibrary.h"
#include "vehicles/control/CarCameraButton.h"
#include "vehicles/control/CarControlUI.h"
#include "vehicles/control/CarMachineCtrl.h"
#include "vehicles/control/CargoBox.h"
#include "vehicles/control/ContainInfo.h"
#include "vehicles/control/CraneUI.h"
#include "vehicles/control/PlaneUI.h"
#include "vehicles/control/QuanLookAt.h"
#include "vehicles/control/SmoothFollowCarBack.h"
#include "vehicles/control/TruckBodyMachineCtrl.h"
#include "vehicles/control/TruckUi.h"
#include "vehicles/control/UserVehicles.h"
#include "vehicles/control/VehicleMachineCtrl.h"
#include "vehicles/control/VehicleTest.h"
#include "vehicles/input/VehiclesInputLibrary.h"
#include "vehicles/limits/VehiclesLimitsLibrary.h"
#include "vehicles/looks/VehiclesLooksLibrary.h"

void RegisterVehiclesControlLibrary() {
  static std::once_flag once;
  // Callers may come more than once, and from several threads: call_once runs the body a single
  // time and makes the others wait until it has finished.
  std::call_once(once, [] {
    // Registered types stay for good, but these statics refer to objects of one run, so they are
    // cleared separately through the runtime's reset.
    engine::Runtime::AddStaticReset([] {
      VehicleLevel::Register(nullptr, nullptr);
      UserVehicles::sington = nullptr;
    });
    RegisterVehiclesCameraLibrary();
    RegisterVehiclesLooksLibrary();
    RegisterVehiclesInputLibrary();
    RegisterVehiclesAccessoriesLibrary();
    RegisterVehiclesLimitsLibrary();
    engine::RegisterSoundLibrary();
    engine::RegisterAudioLibrary();
    engine::RegisterType<CarCameraButton>();
    engine::RegisterType<CarControlUI>();
    engine::RegisterType<CarMachineCtrl>();
    engine::RegisterType<CargoBox>();
    engine::RegisterType<ContainInfo>();
    engine::RegisterType<CraneUI>();
    engine::RegisterType<PlaneUI>();
    engine::RegisterType<QuanLookAt>();
    engine::RegisterType<SmoothFollowCarBack>();
    engine::RegisterType<TruckBodyMachineCtrl>();
    engine::RegisterType<TruckUi>();
    engine::RegisterType<UserVehicles>();
    engine::RegisterType<VehicleMachineCtrl>();
    engine::RegisterType<VehicleTest>();
  });
}
