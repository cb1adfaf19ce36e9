#pragma once
// A driver in a cab: turns its animated hands with the steering axis while its vehicle is under control.
#include "engine/anim/Animator.h"
#include "engine/carphysics/CarPhysicsController.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class DriverMan : public engine::Behaviour {
  ENGINE_TYPE(DriverMan, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::CarPhysicsController> targetCar;
  float oldAxis = 0;
  void Start() override;
  void Update() override;
};
