#pragma once
// A vertical strip of `fenceHeight` along a spline, raised along the spline object's up direction. Its normals
// stay (0, 1, 0) as built.
#include "tools/splines/SplineMeshMaker.h"

class SplineFenceMaker : public SplineMeshMaker {
  ENGINE_TYPE(SplineFenceMaker, SplineMeshMaker)
 public:
  static void Reflect(engine::TypeInfo& t);
  UVRepeatDirection uvRepeatDirection = UVRepeatDirection::Horizontal;
  float fenceHeight = 1;
  void UpdateMesh() override;
};
