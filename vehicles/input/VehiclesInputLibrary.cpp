/*
 * Registers the reflected component types of this input library, after the game UI, axes and UI
 * libraries. It can be called repeatedly and from several threads: one call does the work and
 * concurrent callers wait until it is done.
 */
#include "vehicles/input/VehiclesInputLibrary.h"

#include <mutex>

#include "engine/axes/AxesLibrary.h"
#include "engine/object/TypeInfo.h"
#include "engine/ui/UiLibrary.h"
#include "ui/GameUiLibrary.h"
#include "vehicles/input/AccelerometerAxis.h"
#include "vehicles/input/AccelerometerAxis_Z.h"
#include "vehicles/input/ActiveTrack.h"
#include "vehicles/input/AxisForward.h"
#include "vehicles/input/EventTriggerListener.h"
#include "vehicles/input/HandlerSimulator.h"
#include "vehicles/input/MobileButtonDirHandle.h"
#include "vehicles/input/SteeringWheel.h"
#include "vehicles/input/ThrottleCtrl1.h"

void RegisterVehiclesInputLibrary() {
  static std::once_flag once;
  // If a registration throws, the flag stays unset and the next call runs the whole block again.
  // Nothing inside may call this function, since it would wait on itself.
  std::call_once(once, [] {
    RegisterGameUiLibrary();
    engine::RegisterAxesLibrary();
    engine::RegisterUiLibrary();
    engine::RegisterType<AccelerometerAxis>();
    engine::RegisterType<AccelerometerAxis_Z>();
    engine::RegisterType<ActiveTrack>();
    engine::RegisterType<AxisForward>();
    engine::RegisterType<EventTriggerListener>();
    engine::RegisterType<HandlerSimulator>();
    engine::RegisterType<MobileButtonDirHandle>();
    engine::RegisterType<SteeringWheel>();
    engine::RegisterType<ThrottleCtrl1>();
  });
}
