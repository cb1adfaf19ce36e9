/*
 * Registers the plate types with the engine once per process, after the physics library whose
 * colliders they work with.
 */
#include "vehicles/limits/VehiclesLimitsLibrary.h"

#include <mutex>

#include "engine/object/TypeInfo.h"
#include "engine/physics/PhysicsLibrary.h"
#include "vehicles/limits/CraneLimitTrigger.h"
#include "vehicles/limits/CraneLimitTriggerCombos.h"

void RegisterVehiclesLimitsLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    engine::RegisterPhysicsLibrary();
    engine::RegisterType<CraneLimitTrigger>();
    engine::RegisterType<CraneLimitTriggerCombos>();
  });
}
