/*
 * Registers the joint types with the engine's type system, once per process however often it is
 * called.
 */
#include "vehicles/joints/VehiclesJointsLibrary.h"

#include <mutex>

#include "engine/object/TypeInfo.h"
#include "engine/ui/UiLibrary.h"
#include "vehicles/joints/JointItem.h"
#include "vehicles/joints/JointItemSequenceAction.h"
#include "vehicles/joints/JointItemTargetPercentControl.h"
#include "vehicles/joints/LineItem.h"
#include "vehicles/joints/MoveLocalItem.h"
#include "vehicles/joints/RotateLocalItem.h"
#include "vehicles/joints/ScaleLocalItem.h"
#include "vehicles/joints/TowardSupportItem.h"

void RegisterVehiclesJointsLibrary() {
  static std::once_flag once;
  // Concurrent callers wait here until the first one has finished, so on return the types are
  // registered for each of them.
  std::call_once(once, [] {
    // The UI library goes first, and JointItem comes ahead of the joint classes derived from it.
    engine::RegisterUiLibrary();
    engine::RegisterType<JointItem>();
    engine::RegisterType<RotateLocalItem>();
    engine::RegisterType<MoveLocalItem>();
    engine::RegisterType<ScaleLocalItem>();
    engine::RegisterType<LineItem>();
    engine::RegisterType<TowardSupportItem>();
    engine::RegisterType<JointItemSequenceAction>();
    engine::RegisterType<JointItemTargetPercentControl>();
  });
}
