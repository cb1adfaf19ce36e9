#pragma once
// A spawn point of the traffic: a trigger along a road. When the player's surroundings ("CarMainTrigger") reach it
// and no traffic car stands in it, it asks the traffic system for a car here.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineControlPoint.h"

class EasyTrafficSystem;

class CreatCarTrigger : public engine::Behaviour {
  ENGINE_TYPE(CreatCarTrigger, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<EasyTrafficSystem> rootSystem;
  engine::Ref<engine::SplineControlPoint> target;
  std::vector<engine::Ref<engine::GameObject>> occupyCars;

  // The first control point of `road` at or after `tf`; unchanged when there is none.
  void GetTarget(engine::Spline* road, float tf);

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
};
