/*
 * Hitches a trailer body to the truck that parked for it. Start makes the body kinematic; ParkOK
 * then shifts the truck, links the joint and frees the body. It ends in CarReset, which switches
 * the body's wheel colliders off and has Reset switch them on again 0.1 seconds later.
 */
#include "missions/truck/ConnectBodyToTruck.h"

#include "engine/carphysics/TruckTrailer.h"
#include "engine/core/Log.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "missions/rule/CarParkGameRule.h"
#include "vehicles/camera/OverrideMorvaCamera.h"
#include "vehicles/looks/PartyBus.h"

void ConnectBodyToTruck::Reflect(engine::TypeInfo& t) {
  t.Field("body", &ConnectBodyToTruck::body);
  t.Method("ParkOK", &ConnectBodyToTruck::ParkOK);
  t.Method("CarReset", &ConnectBodyToTruck::CarReset);
  t.Method("Reset", &ConnectBodyToTruck::Reset);
}

void ConnectBodyToTruck::Start() {
  if (body)
    if (auto* rigid = body->GetComponent<engine::Rigidbody>()) rigid->SetIsKinematic(true);
}

void ConnectBodyToTruck::ParkOK(engine::GameObject* target) {
  engine::GameObject* trailer = body.Get();
  if (!trailer || !target) {
    engine::Log::Error("ConnectBodyToTruck " + gameObject()->name() + (trailer ? " got no truck" : " has no body") +
                           "; nothing hitched",
                       gameObject()->name());
    return;
  }
  // The target may be a child of the vehicle, but the whole truck has to move, and the components
  // needed below are looked up on its root.
  engine::Transform* truck = target->transform()->root();
  engine::Transform* connect = truck->Find("Connect");
  if (!connect) {
    engine::Log::Error("Truck " + truck->gameObject()->name() + " has no \"Connect\" hitch point; nothing hitched",
                       gameObject()->name());
    return;
  }
  // The truck moves onto the body: its hitch point goes to the body's origin.
  const engine::Vector3 offset = connect->position() - truck->position();
  // With the truck at z 10 and Connect at z 7 the offset is -3; a body at z 0 puts the truck at z
  // 3 and so Connect at z 0. The truck's rotation is not changed.
  truck->SetPosition(trailer->transform()->position() - offset);

  auto* rigid = trailer->GetComponent<engine::Rigidbody>();
  if (auto* joint = trailer->GetComponent<engine::CharacterJoint>())
    joint->SetConnectedBody(truck->GetComponent<engine::Rigidbody>());
  // TruckMode and UnlockBodyNode read this reference to learn whether a body is hitched.
  if (auto* bus = truck->GetComponent<PartyBus>()) bus->nowConnetBody = engine::Ref<engine::GameObject>(trailer);
  // Freed only after the truck is in place and the joint is linked, so physics does not act on a
  // half-made hitch.
  if (rigid) rigid->SetIsKinematic(false);
  if (auto* physics = trailer->GetComponent<engine::TruckTrailer>()) physics->SearchConnect();
  if (auto* view = trailer->GetComponent<OverrideMorvaCamera>())
    if (CarParkGameRule* rule = CarParkGameRule::single.Get()) view->OverrideTargetData(rule->followCamera.Get());
  CarReset();
}

void ConnectBodyToTruck::CarReset() {
  engine::GameObject* trailer = body.Get();
  if (!trailer) return;
  if (auto* rigid = trailer->GetComponent<engine::Rigidbody>()) rigid->SetIsKinematic(false);
  for (auto* wheel : trailer->GetComponentsInChildren<engine::WheelCollider>(true)) wheel->SetEnabled(false);
  Invoke("Reset", 0.1f);
}

void ConnectBodyToTruck::Reset() {
  if (engine::GameObject* trailer = body.Get())
    for (auto* wheel : trailer->GetComponentsInChildren<engine::WheelCollider>(true)) wheel->SetEnabled(true);
}
