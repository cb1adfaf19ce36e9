#pragma once
// The point of a segment nearest to a position, keeping the values found on the way. The projection starts from
// the nearer end, so it never passes the middle and the result always lies on the segment.
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

class LineMathf : public engine::Behaviour {
  ENGINE_TYPE(LineMathf, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  float distance1 = 0, distance2 = 0;
  bool closeFirstPoint = false;
  engine::Vector3 closePoint1, closePoint2;
  float angle = 0;
  float nearstForwardDistance = 0;

  engine::Vector3 GetNearstPointInSegment(const engine::Vector3& position, const engine::Vector3& end1,
                                          const engine::Vector3& end2);
};
