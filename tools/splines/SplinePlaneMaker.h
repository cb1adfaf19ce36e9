#pragma once
// The area a spline outlines, filled with a flat fan of triangles around the first sample.
#include "tools/splines/SplineMeshMaker.h"

class SplinePlaneMaker : public SplineMeshMaker {
  ENGINE_TYPE(SplinePlaneMaker, SplineMeshMaker)
 public:
  static void Reflect(engine::TypeInfo&) {}
  void UpdateMesh() override;
};
