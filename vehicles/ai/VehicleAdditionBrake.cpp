/*
 * Takes extra speed off a vehicle's body while its driver is slowing it. Start finds the body
 * through the car, or disables the component if there is no car. Each Update asks CheckBrakeState
 * whether the inputs oppose the motion, then scales the body's velocity down. CheckBrakeState is
 * static and works on its arguments alone, so other code can use the same test.
 */
#include "vehicles/ai/VehicleAdditionBrake.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"

void VehicleAdditionBrake::Reflect(engine::TypeInfo& t) {
  t.Field("targetCar", &VehicleAdditionBrake::targetCar);
  t.Field("targetRigidbody", &VehicleAdditionBrake::targetRigidbody);
  t.Field("minApplyBrakeSpeed", &VehicleAdditionBrake::minApplyBrakeSpeed);
  t.Field("additionBrakeSpeed", &VehicleAdditionBrake::additionBrakeSpeed);
  t.Method("Reset", &VehicleAdditionBrake::Reset);
}

void VehicleAdditionBrake::Reset() {
  targetCar = engine::Ref<engine::CarPhysicsController>(GetComponent<engine::CarPhysicsController>());
}

void VehicleAdditionBrake::Start() {
  if (!targetCar) {
    SetEnabled(false);
    return;
  }
  targetRigidbody = engine::Ref<engine::Rigidbody>(targetCar->Rigidbody());
}

// Fills `rigidbody` from the vehicle if it is empty, and refreshes `speed` and `localVelocity`
// even when the answer is false. With no vehicle, `speed` is left unchanged.
bool VehicleAdditionBrake::CheckBrakeState(engine::CarPhysicsController* vehicle,
                                           engine::Ref<engine::Rigidbody>& rigidbody, float& speed,
                                           float minApplyBrakeSpeed, engine::Vector3& localVelocity) {
  if (!vehicle) {
    localVelocity = engine::Vector3::Zero();
    return false;
  }
  if (!rigidbody) rigidbody = engine::Ref<engine::Rigidbody>(vehicle->Rigidbody());
  speed = vehicle->speed;
  localVelocity =
      rigidbody ? vehicle->transform()->InverseTransformDirection(rigidbody->velocity()) : engine::Vector3::Zero();
  if (speed < minApplyBrakeSpeed) return false;
  // The handbrake counts in either direction. The brake counts only when rolling forward and the
  // gas only when rolling backward: at a local z of -5 with full gas the result is true, at 5 it
  // is false.
  return vehicle->handbrakeInput > 0.1f || (localVelocity.z > 0.1f && vehicle->brakeInput > 0.1f) ||
         (localVelocity.z < -0.1f && vehicle->gasInput > 0.1f);
}

void VehicleAdditionBrake::Update() {
  inAdditionBrake = CheckBrakeState(targetCar.Get(), targetRigidbody, currentSpeed, minApplyBrakeSpeed, localVelocity);
  engine::Rigidbody* body = targetRigidbody.Get();
  if (!body) return;
  velocity = body->velocity();
  if (!inAdditionBrake) return;
  const float magnitude = velocity.Magnitude();
  // A standing body has no direction to scale, and the division below would be by zero.
  if (magnitude <= 0) return;
  // Dividing by 3.6 turns km/h into m/s: 20 km/h per second is about 5.56 m/s, or 0.11 m/s in a
  // 0.02 s frame. The floor at zero stops the body instead of sending it backwards.
  const float next = std::max(0.0f, magnitude - additionBrakeSpeed / 3.6f * engine::Time::deltaTime());
  body->SetVelocity(velocity * (next / magnitude));
}
