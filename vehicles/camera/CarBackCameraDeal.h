#pragma once
// A holder on the follow-camera rig: the level controller writes `useAngel`; nothing reads it.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "vehicles/camera/SmoothFollow.h"

class CarBackCameraDeal : public engine::Behaviour {
  ENGINE_TYPE(CarBackCameraDeal, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  bool useAngel = false;
  engine::Ref<SmoothFollow> followcamera;

  void Start() override { followcamera = engine::Ref<SmoothFollow>(GetComponent<SmoothFollow>()); }
};
