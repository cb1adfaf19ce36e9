/*
 * Registers two component types, PartyBus and Trailer, after the core, car physics and render
 * libraries; repeated calls do nothing.
 */
#include "vehicles/looks/VehiclesLooksLibrary.h"

#include <mutex>

#include "core/hub/CoreHubLibrary.h"
#include "engine/carphysics/CarPhysicsLibrary.h"
#include "engine/object/TypeInfo.h"
#include "engine/runtime/Runtime.h"
#include "engine/render/RenderLibrary.h"
#include "vehicles/looks/PartyBus.h"
#include "vehicles/looks/Trailer.h"

void RegisterVehiclesLooksLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    // garageCarData is static and so belongs to no single object; this callback sets it back to
    // null.
    engine::Runtime::AddStaticReset([] { PartyBus::garageCarData = nullptr; });
    RegisterCoreHubLibrary();
    engine::RegisterCarPhysicsLibrary();
    engine::RegisterRenderLibrary();
    engine::RegisterType<PartyBus>();
    engine::RegisterType<Trailer>();
  });
}
