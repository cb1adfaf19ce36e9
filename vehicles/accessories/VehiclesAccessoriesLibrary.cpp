/*
 * Registers the accessory component types with the engine, together with the engine libraries they
 * build on. It can be called from several places and threads, since the work is done once.
 */
#include "vehicles/accessories/VehiclesAccessoriesLibrary.h"

#include <mutex>

#include "engine/object/TypeInfo.h"
#include "engine/physics/PhysicsLibrary.h"
#include "engine/render/RenderLibrary.h"
#include "engine/ui/UiLibrary.h"
#include "vehicles/accessories/AlarmLamp.h"
#include "vehicles/accessories/BreakCollisionItem.h"
#include "vehicles/accessories/CarInsideRadio.h"
#include "vehicles/accessories/CarLightsCtrl.h"
#include "vehicles/accessories/CargoRandomSkin.h"
#include "vehicles/accessories/Cargocontrol.h"
#include "vehicles/accessories/FlashLight.h"
#include "vehicles/accessories/FlashLightControl.h"
#include "vehicles/accessories/TwistLimitAdjust.h"
#include "vehicles/accessories/VehicleControl.h"
#include "vehicles/accessories/WheelColliderInfo.h"
#include "vehicles/accessories/WheelFollow.h"

void RegisterVehiclesAccessoriesLibrary() {
  static std::once_flag once;
  // Callers that arrive during the first run wait for it to finish, so the types are registered
  // when this returns. Nothing called from the lambda may call this function again, as it would
  // wait on itself.
  std::call_once(once, [] {
    // The engine libraries go first because the types below have fields of engine types, such as
    // the WheelCollider references in WheelFollow.
    engine::RegisterUiLibrary();
    engine::RegisterPhysicsLibrary();
    engine::RegisterRenderLibrary();
    engine::RegisterType<AlarmLamp>();
    engine::RegisterType<BreakCollisionItem>();
    engine::RegisterType<CarInsideRadio>();
    engine::RegisterType<CarLightsCtrl>();
    engine::RegisterType<CargoRandomSkin>();
    engine::RegisterType<FlashLight>();
    engine::RegisterType<FlashLightControl>();
    engine::RegisterType<TwistLimitAdjust>();
    engine::RegisterType<VehicleControl>();
    engine::RegisterType<WheelColliderInfo>();
    engine::RegisterType<WheelFollow>();
    engine::RegisterType<Cargocontrol>();
  });
}
