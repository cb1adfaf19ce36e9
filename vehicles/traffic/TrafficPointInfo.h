#pragma once
// Junction information on a road's last control point: the points that may follow, normally the first control
// points of the next roads.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/spline/SplineControlPoint.h"

class TrafficPointInfo : public engine::Behaviour {
  ENGINE_TYPE(TrafficPointInfo, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::vector<engine::Ref<engine::SplineControlPoint>> nextSegments;

  // One of `nextSegments` at random, each equally likely; none when the list holds no live point.
  engine::SplineControlPoint* GetNextTarget() const;
  // The continuation of a road's last point through its junction, or none (with an error naming the point) when
  // it has no junction or the junction lists nothing.
  static engine::SplineControlPoint* ContinuationOf(const engine::SplineControlPoint* last, std::string_view who);
};
