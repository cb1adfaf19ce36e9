#pragma once
// The line renderer for splines: draws the spline on its object (or `spline`) as a line through points sampled
// along its length, sampled again whenever the spline's shape changes.
#include "engine/object/Ref.h"
#include "engine/render/LineRenderer.h"

namespace engine {

class Spline;

class SplineLineRenderer : public LineRenderer {
  ENGINE_TYPE(SplineLineRenderer, LineRenderer)
 public:
  static void Reflect(TypeInfo& t);

  Ref<Spline> spline;          // none: the spline on this object
  float pointsPerUnit = 1.0f;  // samples per unit of length
  int minPoints = 2;
  int maxPoints = 2000;

  // Samples the spline now.
  void UpdateLine();

  void Awake() override;
  void LateUpdate() override;

 private:
  std::vector<Vector3> lastControlPoints_;
};

}  // namespace engine
