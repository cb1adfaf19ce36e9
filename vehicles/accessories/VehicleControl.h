/*
 * The input handlers take effect at the next Update, not at the call.
 */
#pragma once
// A self-contained vehicle on wheel colliders driven by five button operations (accelerate, release, brake,
// release, steer) and a reset that reloads the scene.
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/physics/WheelCollider.h"

class VehicleControl : public engine::Behaviour {
  ENGINE_TYPE(VehicleControl, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  // One collider may be in several lists. `allWheels` takes the brakes and is matched by index
  // with `wheelObjects`.
  std::vector<engine::Ref<engine::WheelCollider>> steeringWheels, capstanWheels, allWheels;
  std::vector<engine::Ref<engine::GameObject>> wheelObjects;
  float brakeTorque = 0, normalBrakeTorque = 0, motorTorque = 0, maxSteeringAngle = 0;
  float currentAngle = 0, targetAngle = 0;
  float steeringAngleSpeed = 30;  // degrees per second
  // Multiplies the motor torque: 1 drives one way, -1 the other, and 0 gives none.
  int acceleratorDir = 0;
  bool isAcceleratorDown = false, isBrakeDown = false;
  float maxSpeed = 60;  // m/s
  // The pose at Start, with position and rotation in world space and scale local.
  engine::Vector3 initPosition;
  engine::Quaternion initRotation = engine::Quaternion::Identity();
  engine::Vector3 initScale{1, 1, 1};

  void OnAcceleratorDown(int dir) {
    acceleratorDir = dir;
    isAcceleratorDown = true;
  }
  void OnAcceleratorUp() {
    acceleratorDir = 0;
    isAcceleratorDown = false;
  }
  void OnBrakeDown() { isBrakeDown = true; }
  void OnBrakeUp() { isBrakeDown = false; }
  // The value is a share of the full lock and is not clamped here: with `maxSteeringAngle` 30, an
  // input of -0.5 sets a target of -15 degrees.
  void SteeringAngle(float value) { targetAngle = maxSteeringAngle * value; }
  void ResetVehicle();

  void Start() override;
  void Update() override;
};
