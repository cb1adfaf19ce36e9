/*
 * Registers the libraries these components build on, then the components themselves, in one
 * guarded block. Repeated calls do nothing, so several dependants can each call it.
 */
#include "vehicles/characters/VehiclesCharactersLibrary.h"

#include <mutex>

#include "engine/anim/AnimLibrary.h"
#include "engine/carphysics/CarPhysicsLibrary.h"
#include "engine/object/TypeInfo.h"
#include "engine/physics/PhysicsLibrary.h"
#include "engine/render/RenderLibrary.h"
#include "tools/utilities/ToolsUtilitiesLibrary.h"
#include "vehicles/characters/AnimatorIKControl.h"
#include "vehicles/characters/CrowdSpawner.h"
#include "vehicles/characters/DancePeople.h"
#include "vehicles/characters/DriverMan.h"
#include "vehicles/characters/Player.h"
#include "vehicles/characters/RandomObjectInHand.h"
#include "vehicles/characters/SetIKPosition.h"
#include "vehicles/characters/TLJHear.h"

void RegisterVehiclesCharactersLibrary() {
  static std::once_flag once;
  // A second thread calling during the first run waits until it has finished, so no caller returns
  // to a half-filled registry. If a registration throws, the flag stays unset and the next call
  // starts again from the top.
  std::call_once(once, [] {
    engine::RegisterAnimLibrary();
    engine::RegisterPhysicsLibrary();
    engine::RegisterCarPhysicsLibrary();
    RegisterToolsUtilitiesLibrary();
    engine::RegisterRenderLibrary();
    engine::RegisterType<AnimatorIKControl>();
    engine::RegisterType<CrowdSpawner>();
    engine::RegisterType<DancePeople>();
    engine::RegisterType<DriverMan>();
    engine::RegisterType<Player>();
    engine::RegisterType<RandomObjectInHand>();
    engine::RegisterType<SetIKPosition>();
    engine::RegisterType<TLJHear>();
  });
}
