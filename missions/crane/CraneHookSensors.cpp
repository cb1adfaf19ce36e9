/*
 * Implements the hook's sensor interface by casting the plain Behaviour pointers to the parking
 * types, so the hook's side needs no knowledge of them. A null pointer or another type fails the
 * cast: the commands then do nothing and CenterTarget returns null.
 */
#include "missions/crane/CraneHookSensors.h"

#include "missions/parking/ParkArea.h"
#include "missions/parking/ParkAreaCenterTrigger.h"

void CraneHookSensors::RequestReset(engine::Behaviour* parkArea) {
  // Raises a flag on the area; nothing is reset within this call.
  if (auto* area = dynamic_cast<ParkArea*>(parkArea)) area->doReset = true;
}

void CraneHookSensors::ClearCenterHits(engine::Behaviour* parkArea) {
  if (auto* area = dynamic_cast<ParkArea*>(parkArea))
    if (ParkTriger* centre = area->center.Get()) centre->Clear();
}

engine::Transform* CraneHookSensors::CenterTarget(engine::Behaviour* centerTrigger) {
  auto* sensor = dynamic_cast<ParkAreaCenterTrigger*>(centerTrigger);
  return sensor ? sensor->target.Get() : nullptr;
}

void CraneHookSensors::SetCenterTarget(engine::Behaviour* centerTrigger, engine::Transform* target) {
  if (auto* sensor = dynamic_cast<ParkAreaCenterTrigger*>(centerTrigger))
    sensor->target = engine::Ref<engine::Transform>(target);
}

CraneHookSensors& CraneHookSensors::Instance() {
  static CraneHookSensors sensors;
  return sensors;
}
