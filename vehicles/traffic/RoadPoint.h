#pragma once
// A waypoint of the simple waypoint car. Waypoints are joined by touching: one without a `next` takes over the
// `next` of another that enters its trigger and removes that one. Its own object goes when it starts.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class RoadPoint : public engine::Behaviour {
  ENGINE_TYPE(RoadPoint, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) { t.Field("next", &RoadPoint::next); }

  engine::Ref<RoadPoint> next;

  void Start() override;
  void OnTriggerEnter(engine::Collider* other) override;
};
