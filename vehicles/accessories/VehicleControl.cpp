/*
 * Turns the stored driver input into wheel torques, steering angles and wheel model rotation once
 * per frame. The button handlers change only a few fields, and Update reads them, so a held button
 * keeps acting without further calls. Motor torque goes to `capstanWheels`, brake torque to
 * `allWheels` and the steering angle to `steeringWheels`, so a wheel has to be in each list whose
 * effect it should get. The wheel models are posed last, after the steering angle for the frame
 * has been set.
 */
#include "vehicles/accessories/VehicleControl.h"

#include "engine/core/Mathf.h"
#include "engine/object/Scene.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"
#include "vehicles/accessories/WheelColliderInfo.h"

void VehicleControl::Reflect(engine::TypeInfo& t) {
  t.Field("steeringWheels", &VehicleControl::steeringWheels);
  t.Field("capstanWheels", &VehicleControl::capstanWheels);
  t.Field("allWheels", &VehicleControl::allWheels);
  t.Field("wheelObjects", &VehicleControl::wheelObjects);
  t.Field("brakeTorque", &VehicleControl::brakeTorque);
  t.Field("normalBrakeTorque", &VehicleControl::normalBrakeTorque);
  t.Field("motorTorque", &VehicleControl::motorTorque);
  t.Field("maxSteeringAngle", &VehicleControl::maxSteeringAngle);
  t.Field("steeringAngleSpeed", &VehicleControl::steeringAngleSpeed);
  t.Field("maxSpeed", &VehicleControl::maxSpeed);
  t.Method("OnAcceleratorDown", &VehicleControl::OnAcceleratorDown);
  t.Method("OnAcceleratorUp", &VehicleControl::OnAcceleratorUp);
  t.Method("OnBrakeDown", &VehicleControl::OnBrakeDown);
  t.Method("OnBrakeUp", &VehicleControl::OnBrakeUp);
  t.Method("SteeringAngle", &VehicleControl::SteeringAngle);
  t.Method("ResetVehicle", &VehicleControl::ResetVehicle);
}

void VehicleControl::Start() {
  initPosition = transform()->position();
  initRotation = transform()->rotation();
  initScale = transform()->localScale();
  // A wheel that already carries a WheelColliderInfo keeps it, so none gets a second one here.
  for (auto& w : allWheels)
    if (w && !w->GetComponent<WheelColliderInfo>()) w->gameObject()->AddComponent<WheelColliderInfo>();
}

// Loads the active scene again by its name, which puts back everything in that scene and not just
// the vehicle. Without an active scene it does nothing.
void VehicleControl::ResetVehicle() {
  if (engine::Scene* scene = engine::SceneManager::GetActiveScene()) engine::SceneManager::LoadScene(scene->name());
}

void VehicleControl::Update() {
  const float dt = engine::Time::deltaTime();
  auto* body = GetComponent<engine::Rigidbody>();
  if (body) body->SetCenterOfMass(engine::Vector3::Zero());
  for (auto& w : capstanWheels)
    if (w) w->SetMotorTorque(isAcceleratorDown ? motorTorque * static_cast<float>(acceleratorDir) : 0);
  // A released brake still applies `normalBrakeTorque`, so a value above zero there slows the
  // vehicle all the time, even under power.
  for (auto& w : allWheels)
    if (w) w->SetBrakeTorque(isBrakeDown ? brakeTorque : normalBrakeTorque);
  // The wheels swing towards the target at a limited rate: at 30 degrees per second, a target 15
  // degrees away takes half a second.
  currentAngle = engine::Mathf::MoveTowards(currentAngle, targetAngle, steeringAngleSpeed * dt);
  for (auto& w : steeringWheels)
    if (w) w->SetSteerAngle(currentAngle);
  // Scaling the normalised velocity caps the speed and keeps the direction.
  if (body && body->velocity().Magnitude() > maxSpeed) body->SetVelocity(body->velocity().Normalized() * maxSpeed);
  // Wheels and models are paired by index, so both lists must be in the same order; the surplus of
  // the longer one is ignored.
  const size_t n = std::min(allWheels.size(), wheelObjects.size());
  for (size_t i = 0; i < n; ++i) {
    engine::WheelCollider* w = allWheels[i].Get();
    engine::GameObject* model = wheelObjects[i].Get();
    if (!w || !model) continue;
    engine::Transform* t = model->transform();
    const engine::Vector3 e = t->localEulerAngles();
    t->SetLocalEulerAngles({e.x, w->steerAngle(), e.z});
    t->Rotate(engine::Vector3::Right(), w->rpm());  // once per frame, not scaled by the frame time
  }
}
