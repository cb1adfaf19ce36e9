#pragma once
// A simple waypoint car: turns toward its road point, moves on to the next one within 3 m, and is pushed along its
// forward at 10 m/s and down onto the ground in every physics step.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "vehicles/traffic/RoadPoint.h"

class AICar : public engine::Behaviour {
  ENGINE_TYPE(AICar, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) { t.Field("point", &AICar::point); }

  engine::Ref<RoadPoint> point;
  float lastAngleY = 0;  // the heading of the last frame

  void Update() override;
  void FixedUpdate() override;
};
