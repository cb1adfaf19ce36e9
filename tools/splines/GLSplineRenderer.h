#pragma once
// The old name of the spline line renderer, kept so scenes that name it still load.
#include "engine/spline/render/SplineLineRenderer.h"

class [[deprecated("Use engine::SplineLineRenderer")]] GLSplineRenderer : public engine::SplineLineRenderer {
  ENGINE_TYPE(GLSplineRenderer, engine::SplineLineRenderer)
 public:
  static void Reflect(engine::TypeInfo&) {}
};
