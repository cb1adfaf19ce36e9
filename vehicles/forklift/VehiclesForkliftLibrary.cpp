/*
 * Registers the forklift's component types with the engine, after the libraries they build on, and
 * can be called repeatedly.
 */
#include "vehicles/forklift/VehiclesForkliftLibrary.h"

#include <mutex>

#include "engine/object/TypeInfo.h"
#include "hud/ingame/HudIngameLibrary.h"
#include "vehicles/control/VehiclesControlLibrary.h"
#include "vehicles/forklift/ForkliftAlarmControl.h"
#include "vehicles/forklift/ForkliftControl.h"
#include "vehicles/forklift/ForkliftMachineCtrl.h"
#include "vehicles/forklift/ForkliftUI.h"
#include "vehicles/joints/VehiclesJointsLibrary.h"

void RegisterVehiclesForkliftLibrary() {
  static std::once_flag once;
  // Only the first successful call does the work; a thread calling at the same time waits until
  // registration has finished.
  std::call_once(once, [] {
    RegisterVehiclesControlLibrary();
    RegisterVehiclesJointsLibrary();
    RegisterHudIngameLibrary();
    engine::RegisterType<ForkliftAlarmControl>();
    engine::RegisterType<ForkliftControl>();
    engine::RegisterType<ForkliftMachineCtrl>();
    engine::RegisterType<ForkliftUI>();
  });
}
