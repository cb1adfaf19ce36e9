#pragma once
// Road settings beside a stored road mesh: it builds nothing of its own; on its first frame it only switches its
// spline off, as every maker does.
#include "tools/splines/SplineMeshMaker.h"

class SplineRoadMaker : public SplineMeshMaker {
  ENGINE_TYPE(SplineRoadMaker, SplineMeshMaker)
 public:
  static void Reflect(engine::TypeInfo& t);
  UVRepeatDirection uvRepeatDirection = UVRepeatDirection::Horizontal;
  float roadWidth = 12;
  SectionVerticalUvMode uvMode = SectionVerticalUvMode::ControlPointPosition;
};
