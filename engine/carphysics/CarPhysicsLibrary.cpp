/*
 * Registers the physics and axes libraries and then three car component types, all under one
 * once_flag, so repeated or concurrent calls do the work a single time.
 */
#include "engine/carphysics/CarPhysicsLibrary.h"

#include <mutex>

#include "engine/axes/AxesLibrary.h"
#include "engine/carphysics/CarPhysicsController.h"
#include "engine/carphysics/CarSpeedReporter.h"
#include "engine/carphysics/TruckTrailer.h"
#include "engine/object/TypeInfo.h"
#include "engine/physics/PhysicsLibrary.h"

namespace engine {

void RegisterCarPhysicsLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterPhysicsLibrary();
    RegisterAxesLibrary();
    RegisterType<CarPhysicsController>();
    RegisterType<CarSpeedReporter>();
    RegisterType<TruckTrailer>();
  });
}

}  // namespace engine
