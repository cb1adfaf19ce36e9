/*
 * Copies a wheel collider's steering angle, motor torque and brake torque into reflected fields
 * every frame; the flow is one way, so changing the copies does not affect the wheel. Start looks
 * for the collider on the same object.
 */
#include "vehicles/accessories/WheelColliderInfo.h"

#include "engine/object/GameObject.h"

void WheelColliderInfo::Reflect(engine::TypeInfo& t) {
  t.Field("steerAngle", &WheelColliderInfo::steerAngle);
  t.Field("motorTorque", &WheelColliderInfo::motorTorque);
  t.Field("brakeTorque", &WheelColliderInfo::brakeTorque);
  t.Field("wheel", &WheelColliderInfo::wheel);
}

void WheelColliderInfo::Start() { wheel = engine::Ref<engine::WheelCollider>(GetComponent<engine::WheelCollider>()); }

void WheelColliderInfo::Update() {
  // Without a collider the last values stay.
  if (engine::WheelCollider* w = wheel.Get()) {
    steerAngle = w->steerAngle();
    motorTorque = w->motorTorque();
    brakeTorque = w->brakeTorque();
  }
}
