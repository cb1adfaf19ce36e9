/*
 * Registers the air vehicle components with the engine's type system, one time per process. The
 * first call brings in the control and animation libraries, then registers each air type by its
 * class. Later calls find the flag set and return at once.
 */
#include "vehicles/air/VehiclesAirLibrary.h"

#include <mutex>

#include "engine/anim/AnimLibrary.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeInfo.h"
#include "vehicles/air/AirCraftController.h"
#include "vehicles/air/AirCraftState.h"
#include "vehicles/air/AirCraftUserControl4Axis.h"
#include "vehicles/air/AirLandingGear.h"
#include "vehicles/air/AirPlaneAiControl.h"
#include "vehicles/air/AirplaneAudio.h"
#include "vehicles/air/AirplaneControlSurfaceAnimator.h"
#include "vehicles/air/AirplanePropellerAnimator.h"
#include "vehicles/air/HotairBalloonAutoMove.h"
#include "vehicles/air/PlaneDoorAnim.h"
#include "vehicles/air/PlaneMachineCtrl.h"
#include "vehicles/air/PlaneParticleEffect.h"
#include "vehicles/control/VehiclesControlLibrary.h"

void RegisterVehiclesAirLibrary() {
  static std::once_flag once;
  // Concurrent callers wait here until the first has finished, so none returns with only part of
  // the types registered. If the lambda throws, the flag stays unset and the next call runs the
  // whole list again.
  std::call_once(once, [] {
    // Neither library may call back into this function, because entering the same flag from inside
    // its own lambda would deadlock.
    RegisterVehiclesControlLibrary();
    engine::RegisterAnimLibrary();
    engine::RegisterType<AirCraftController>();
    engine::RegisterType<AirCraftState>();
    engine::RegisterType<AirCraftUserControl4Axis>();
    engine::RegisterType<AirLandingGear>();
    engine::RegisterType<AirPlaneAiControl>();
    engine::RegisterType<AirplaneAudio>();
    engine::RegisterType<AirplaneControlSurfaceAnimator>();
    engine::RegisterType<AirplanePropellerAnimator>();
    engine::RegisterType<HotairBalloonAutoMove>();
    engine::RegisterType<PlaneDoorAnim>();
    engine::RegisterType<PlaneMachineCtrl>();
    engine::RegisterType<PlaneParticleEffect>();
  });
}
