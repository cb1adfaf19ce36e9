/*
 * Parents obj to a carrier shortly after mission initialisation, through a delayed SetParent. The
 * mission step itself has nothing to wait for and completes as soon as it starts.
 */
#include "missions/truck/PrePutObj.h"

#include "engine/core/Log.h"
#include "vehicles/control/UserVehicles.h"

void PrePutObj::Reflect(engine::TypeInfo& t) {
  t.Field("isOnTruck", &PrePutObj::isOnTruck);
  t.Field("obj", &PrePutObj::obj);
  t.Field("isOnPlane", &PrePutObj::isOnPlane);
  t.Method("SetParent", &PrePutObj::SetParent);
}

void PrePutObj::MissionInit() {
  MissionNode::MissionInit();
  if (isOnTruck || isOnPlane) Invoke("SetParent", 0.1f);
}

void PrePutObj::MissionStart() {
  MissionNode::MissionStart();
  MissionComplete();
}

void PrePutObj::SetParent() {
  engine::GameObject* target = obj.Get();
  // An unset object is skipped without a log line, whereas a missing carrier is reported; in both
  // cases no parent changes.
  if (!target) return;
  UserVehicles* set = UserVehicles::GetSington();
  // Both set: the plane wins.
  ContainInfo* carrier =
      isOnPlane ? set->GetNearestPlane(target->transform()) : set->GetNearestDoubleTruckBody(target->transform());
  if (!carrier) {
    engine::Log::Error("PrePutObj " + nodeName + " found no carrier for " + target->name(), name());
    return;
  }
  target->transform()->SetParent(carrier->transform(), true);
}
