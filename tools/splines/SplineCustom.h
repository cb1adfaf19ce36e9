#pragma once
// Authoring tool: finds the control point of `targetSpline` nearest to a picked position (ties keep the earlier).
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/spline/Spline.h"

class SplineCustom : public engine::Behaviour {
  ENGINE_TYPE(SplineCustom, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Vector3 paintedPosition{-10000000, 0, 0};
  engine::Ref<engine::Spline> targetSpline;
  engine::Ref<engine::SplineControlPoint> nearstPoint;
  float minDistance = 0;
  engine::Vector3 distanceVector3{};
  engine::Ref<engine::Transform> temptransform;

  // Authoring set-up: the spline of this object.
  void Reset();
  void CheckNearestPoint();
};
