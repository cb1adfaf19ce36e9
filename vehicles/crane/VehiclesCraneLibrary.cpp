/*
 * Registers the crane's component types with the engine's type system, together with the libraries
 * they build on. It may be called repeatedly and from several threads: the first call does the
 * work, and callers arriving meanwhile wait until it is done.
 */
#include "vehicles/crane/VehiclesCraneLibrary.h"

#include <mutex>

#include "engine/object/TypeInfo.h"
#include "engine/runtime/Runtime.h"
#include "vehicles/characters/VehiclesCharactersLibrary.h"
#include "vehicles/control/VehiclesControlLibrary.h"
#include "vehicles/crane/ConnectCargoToDisc.h"
#include "vehicles/crane/ContainerArea.h"
#include "vehicles/crane/CraneControl.h"
#include "vehicles/crane/CraneOperator.h"
#include "vehicles/crane/CraneTruckMachineCtrl.h"
#include "vehicles/crane/DiscControl.h"
#include "vehicles/crane/HookSensors.h"
#include "vehicles/joints/VehiclesJointsLibrary.h"
#include "vehicles/limits/VehiclesLimitsLibrary.h"

void RegisterVehiclesCraneLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    // The other libraries go first, so the base is in place: CraneTruckMachineCtrl, for one,
    // derives from VehicleMachineCtrl in vehicles/control.
    RegisterVehiclesControlLibrary();
    RegisterVehiclesCharactersLibrary();
    RegisterVehiclesJointsLibrary();
    RegisterVehiclesLimitsLibrary();
    engine::RegisterType<ConnectCargoToDisc>();
    engine::RegisterType<ContainerArea>();
    engine::RegisterType<CraneControl>();
    engine::RegisterType<CraneOperator>();
    engine::RegisterType<CraneTruckMachineCtrl>();
    engine::RegisterType<DiscControl>();
  });
}
