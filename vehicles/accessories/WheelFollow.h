#pragma once
// A wheel model following its wheel collider: the whole pose, or only the steering angle.
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/WheelCollider.h"

class WheelFollow : public engine::Behaviour {
  ENGINE_TYPE(WheelFollow, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  engine::Ref<engine::WheelCollider> wheel;
  bool onlyTrackSteer = false;
  engine::Vector3 pos;
  engine::Quaternion rot = engine::Quaternion::Identity();
  void Update() override;
};
