/*
 * Places the current vehicle through a chain of three delayed calls, each 0.1 s after the one
 * before: SetCarPosition moves it, CarSetPoint returns it to physics with its wheels off, and
 * Reset turns the wheels on again. `car_` carries the vehicle along the chain, so the later steps
 * act on the one that was moved even if the user changes vehicle meanwhile.
 */
#include "missions/vehicle/SetCarPositionNode.h"

#include "engine/core/Log.h"
#include "engine/physics/WheelCollider.h"
#include "vehicles/control/UserVehicles.h"

void SetCarPositionNode::Reflect(engine::TypeInfo& t) {
  t.Field("view", &SetCarPositionNode::view);
  t.Method("SetCarPosition", &SetCarPositionNode::SetCarPosition);
  t.Method("CarSetPoint", &SetCarPositionNode::CarSetPoint);
  t.Method("Reset", &SetCarPositionNode::Reset);
}

void SetCarPositionNode::Start() {
  MissionInit();
  MissionStart();
}

void SetCarPositionNode::MissionInit() {
  if (view) view->SetActive(false);
  MissionNode::MissionInit();
}

void SetCarPositionNode::MissionStart() {
  MissionNode::MissionStart();
  Invoke("SetCarPosition", 0.1f);
}

void SetCarPositionNode::SetCarPosition() {
  UserVehicles* set = UserVehicles::GetSington();
  // The search runs just when no current vehicle is known; if it finds none, the step logs an
  // error and still completes.
  if (!set->nowUserCar) set->SearchVehicle();
  engine::GameObject* car = set->nowUserCar.Get();
  if (!car) {
    engine::Log::Error("SetCarPositionNode " + nodeName + " found no vehicle to place", name());
    MissionComplete();
    return;
  }
  car_ = engine::Ref<engine::GameObject>(car);
  auto* body = car->GetComponent<engine::Rigidbody>();
  // Kinematic while it is moved, so forces do not act on the body until CarSetPoint releases it.
  if (body) body->SetIsKinematic(true);
  car->transform()->SetPosition(transform()->position());
  car->transform()->SetEulerAngles(transform()->eulerAngles());
  Invoke("CarSetPoint", 0.1f);
  if (body) {
    body->SetAngularVelocity(engine::Vector3::Zero());
    body->SetVelocity(engine::Vector3::Zero());
  }
  // The step completes here, about 0.2 s before the wheels are back on, so the next step can begin
  // while the vehicle is still settling.
  MissionComplete();
}

void SetCarPositionNode::CarSetPoint() {
  engine::GameObject* car = car_.Get();
  if (!car) return;
  if (auto* body = car->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(false);
  for (auto* wheel : car->GetComponentsInChildren<engine::WheelCollider>(true)) wheel->SetEnabled(false);
  Invoke("Reset", 0.1f);
}

void SetCarPositionNode::Reset() {
  if (engine::GameObject* car = car_.Get())
    for (auto* wheel : car->GetComponentsInChildren<engine::WheelCollider>(true)) wheel->SetEnabled(true);
}
