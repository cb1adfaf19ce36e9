/*
 * Makes the traffic components known to the engine by registering their types, together with the
 * libraries they build on. Calling it again has no effect, so several dependants can each call it.
 */
#include "vehicles/traffic/VehiclesTrafficLibrary.h"

#include <mutex>

#include "engine/object/GameObject.h"
#include "engine/object/ObjectLibrary.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeInfo.h"
#include "engine/physics/PhysicsLibrary.h"
#include "engine/spline/SplineLibrary.h"
#include "vehicles/traffic/AICar.h"
#include "vehicles/traffic/BusRoadInfo.h"
#include "vehicles/traffic/CreatCarTrigger.h"
#include "vehicles/traffic/EasyTrafficSystem.h"
#include "vehicles/traffic/NpcCar.h"
#include "vehicles/traffic/RoadPoint.h"
#include "vehicles/traffic/TrafficPointInfo.h"

void RegisterVehiclesTrafficLibrary() {
  static std::once_flag once;
  // Concurrent callers wait here until the first has finished, so none returns with the types half
  // registered.
  std::call_once(once, [] {
    // The object, physics and spline libraries come first because the components below use their
    // types in fields and callbacks.
    engine::RegisterObjectLibrary();
    engine::RegisterPhysicsLibrary();
    engine::RegisterSplineLibrary();
    engine::RegisterType<AICar>();
    engine::RegisterType<BusRoadInfo>();
    engine::RegisterType<CreatCarTrigger>();
    engine::RegisterType<EasyTrafficSystem>();
    engine::RegisterType<NpcCar>();
    engine::RegisterType<RoadPoint>();
    engine::RegisterType<TrafficPointInfo>();
  });
}
