#pragma once
// A read-out of a wheel collider's steering, drive and brake for inspection.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/WheelCollider.h"

class WheelColliderInfo : public engine::Behaviour {
  ENGINE_TYPE(WheelColliderInfo, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  float steerAngle = 0, motorTorque = 0, brakeTorque = 0;
  engine::Ref<engine::WheelCollider> wheel;
  void Start() override;
  void Update() override;
};
