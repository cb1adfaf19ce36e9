/*
 * Hands a parked vehicle over to a carrier or to the ground. The vehicle is found from the
 * marker's object that `ParkArea` sends; the carrier is looked up from this object's transform and
 * records the vehicle in `InBodyCar`, and the vehicle's `SetFreesed` gets this object's parent as
 * holder.
 */
#include "missions/parking/ParkOKEvent.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "vehicles/control/UserVehicles.h"
#include "vehicles/control/VehicleMachineCtrl.h"
#include "vehicles/looks/PartyBus.h"

void ParkOKEvent::Reflect(engine::TypeInfo& t) {
  t.Field("isOnTruck", &ParkOKEvent::isOnTruck);
  t.Field("isOnGround", &ParkOKEvent::isOnGround);
  t.Field("isOnPlane", &ParkOKEvent::isOnPlane);
  t.Method("ParkOK", &ParkOKEvent::ParkOK);
}

void ParkOKEvent::ParkOK(engine::GameObject* obj) {
  VehicleMachineCtrl* vehicle = obj ? obj->GetComponentInParent<VehicleMachineCtrl>(true) : nullptr;
  if (!vehicle) {
    engine::Log::Error("ParkOK: the parked object has no vehicle controller", name());
    return;
  }
  // Read at the time of the call: if this object hangs directly under a carrier's cell by then,
  // that cell is the holder.
  engine::Transform* holder = transform()->parent();
  UserVehicles* set = UserVehicles::GetSington();
  if (isOnTruck) {
    if (ContainInfo* body = set->GetNearestDoubleTruckBody(transform())) {
      body->InBodyCar.emplace_back(vehicle->gameObject());
      vehicle->SetFreesed(holder, true, true);
    } else {
      engine::Log::Error("ParkOK: no truck body to load " + vehicle->name() + " on", name());
    }
  }
  // The flags are tested one by one: with truck and ground both set, this call follows the truck's
  // and passes no holder.
  if (isOnGround) vehicle->SetFreesed(nullptr, false, false);
  if (isOnPlane) {
    if (ContainInfo* plane = set->GetNearestPlane(transform())) {
      plane->InBodyCar.emplace_back(vehicle->gameObject());
      vehicle->SetFreesed(holder, true, false);
      // A body hitched to a party bus has its own controller, so it needs the same call.
      if (auto* bus = vehicle->GetComponent<PartyBus>(); bus && bus->nowConnetBody)
        if (auto* hitched = bus->nowConnetBody->GetComponent<VehicleMachineCtrl>())
          hitched->SetFreesed(holder, true, false);
    } else {
      engine::Log::Error("ParkOK: no plane to load " + vehicle->name() + " into", name());
    }
  }
}
