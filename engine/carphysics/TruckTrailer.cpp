/*
 * Sets a trailer's wheels each physics step from the state of the vehicle towing it. Awake fills
 * in references left unset, SearchConnect finds the towing controller through the joint, and
 * FixedUpdate picks one brake torque and applies it to every wheel.
 */
#include "engine/carphysics/TruckTrailer.h"

#include <algorithm>

#include "engine/carphysics/CarPhysicsController.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CharacterJoint.h"

namespace engine {

void TruckTrailer::Reflect(TypeInfo& t) {
  t.Field("carController", &TruckTrailer::carController);
  t.Field("rigid", &TruckTrailer::rigid);
  t.Field("joint", &TruckTrailer::joint);
  t.Field("wheelColliders", &TruckTrailer::wheelColliders);
  t.Field("brakeTorque", &TruckTrailer::brakeTorque);
  t.Field("parkingBrakeTorque", &TruckTrailer::parkingBrakeTorque);
  t.Method("SearchConnect", &TruckTrailer::SearchConnect);
}

void TruckTrailer::Awake() {
  if (!rigid) rigid = Ref<Rigidbody>(GetComponent<Rigidbody>());
  if (!joint) joint = Ref<Joint>(GetComponent<Joint>());
  if (wheelColliders.empty())
    for (WheelCollider* w : GetComponentsInChildren<WheelCollider>(true)) wheelColliders.emplace_back(w);
}

bool TruckTrailer::IsHitched() const {
  Joint* j = joint.Get();
  return j && j->connectedBody() != nullptr;
}

void TruckTrailer::SearchConnect() {
  auto* hitch = GetComponent<CharacterJoint>();
  engine::Rigidbody* towing = hitch ? hitch->connectedBody() : nullptr;
  if (!towing) return;
  carController = Ref<CarPhysicsController>(towing->gameObject()->GetComponent<CarPhysicsController>());
}

void TruckTrailer::FixedUpdate() {
  CarPhysicsController* car = carController.Get();
  bool towed = car && IsHitched();
  float brake = 0;
  if (!towed) {
    brake = parkingBrakeTorque;
  } else if (!car->canControl) {
    brake = parkingBrakeTorque;
  } else {
    // Brakes with the towing vehicle; in reverse its throttle pedal is the brake.
    float pedal = car->direction > 0 ? car->brakeInput : car->gasInput;
    // An AI-driven vehicle brakes with brakeInput in both directions, so the pedal swap for
    // reverse is undone here.
    if (car->AIController) pedal = car->brakeInput;
    // Pedal and handbrake add up: with the default torques, half pedal and full handbrake give
    // 3000 * 0.5 + 5000 = 6500. Negative inputs count as zero, so neither can reduce the other's
    // share.
    brake = brakeTorque * std::max(0.0f, pedal) + parkingBrakeTorque * std::max(0.0f, car->handbrakeInput);
  }
  for (auto& ref : wheelColliders)
    if (WheelCollider* w = ref.Get()) {
      w->SetMotorTorque(0);
      w->SetSteerAngle(0);
      w->SetBrakeTorque(brake);
    }
}

}  // namespace engine
