#pragma once
// Stronger braking above a minimum speed: while the driver brakes, hand-brakes or counter-throttles, the body loses
// `additionBrakeSpeed` km/h every second on top of what the wheels do.
#include "engine/carphysics/CarPhysicsController.h"
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/Rigidbody.h"

class VehicleAdditionBrake : public engine::Behaviour {
  ENGINE_TYPE(VehicleAdditionBrake, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::CarPhysicsController> targetCar;
  engine::Ref<engine::Rigidbody> targetRigidbody;
  float minApplyBrakeSpeed = 10;  // km/h
  float additionBrakeSpeed = 20;  // km/h per second
  float currentSpeed = 0;         // km/h
  bool inAdditionBrake = false;
  engine::Vector3 velocity;
  engine::Vector3 localVelocity;

  static bool CheckBrakeState(engine::CarPhysicsController* vehicle, engine::Ref<engine::Rigidbody>& rigidbody,
                              float& speed, float minApplyBrakeSpeed, engine::Vector3& localVelocity);
  static bool CheckBrakeState(engine::CarPhysicsController* vehicle, engine::Ref<engine::Rigidbody>& rigidbody,
                              float& speed, float minApplyBrakeSpeed) {
    engine::Vector3 unused;
    return CheckBrakeState(vehicle, rigidbody, speed, minApplyBrakeSpeed, unused);
  }

  void Reset();
  void Start() override;
  void Update() override;
};
