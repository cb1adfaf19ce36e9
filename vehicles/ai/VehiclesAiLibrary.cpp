/*
 * Registers the vehicle AI components with the engine, after the physics, car-physics and looks
 * libraries. All of it runs under one once-flag, so repeated calls do nothing more, and a thread
 * that calls during the first run waits until that run is complete.
 */
#include "vehicles/ai/VehiclesAiLibrary.h"

#include <mutex>

#include "engine/carphysics/CarPhysicsLibrary.h"
#include "engine/object/TypeInfo.h"
#include "engine/physics/PhysicsLibrary.h"
#include "vehicles/ai/AiPathControl.h"
#include "vehicles/ai/AutomaticStop.h"
#include "vehicles/ai/VehicleAdditionBrake.h"
#include "vehicles/ai/VehiclePositionAiControl.h"
#include "vehicles/ai/VehiclePositionAiPathControl.h"
#include "vehicles/looks/VehiclesLooksLibrary.h"

void RegisterVehiclesAiLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    engine::RegisterPhysicsLibrary();
    engine::RegisterCarPhysicsLibrary();
    RegisterVehiclesLooksLibrary();
    engine::RegisterType<AiPathControl>();
    engine::RegisterType<AutomaticStop>();
    engine::RegisterType<VehicleAdditionBrake>();
    engine::RegisterType<VehiclePositionAiControl>();
    engine::RegisterType<VehiclePositionAiPathControl>();
  });
}
