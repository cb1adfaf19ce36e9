#pragma once
// A one-axis turntable rotation (the garage floor), bouncing between limits narrower than a full turn.
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "vehicles/input/VectorAxis.h"

class AutoRotation : public engine::Behaviour {
  ENGINE_TYPE(AutoRotation, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  VectorAxis::Axis axis = VectorAxis::Axis::Y;
  float speed = 0.5f;
  engine::Vector3 angle, nowAngle, oldAngle;
  float scale = 1;
  engine::Vector2 limit{0, 360};
  float autoRotationSpeed = 3;
  bool resetRotationWithoutTween = true;

  void Start() override;
  void Update() override;
  void ResetCamera();
  void ToggleCameraControl(bool flag);

 private:
  void Clamp();
};
