#pragma once
// Authoring tool: thins out control points on straight stretches, or fills long gaps with new ones.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/spline/Spline.h"

class SplineSegmentManager : public engine::Behaviour {
  ENGINE_TYPE(SplineSegmentManager, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  float maxAngleOffset = 1;
  float minDistance = 10;
  float maxDistance = 0;
  std::vector<engine::Ref<engine::Spline>> results;

  // Authoring set-up: results = the splines of this object's tree.
  void Reset();
  void DecreaseSegmentCount();
  void IncreaseSegmentCount();
  void CullSegment(engine::Spline* spline);
  void AddSegment(engine::Spline* spline);
};
