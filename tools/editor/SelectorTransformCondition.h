#pragma once
// Nine tests on the selector's results, each keeping the results whose value compares with `targetValue` as `flag`
// asks (-1 less, 0 equal, 1 greater; any other flag keeps none). Rotations are the world Euler angles (0 to 360).
// Without a selector a test writes an error and changes nothing.
#include <functional>

#include "tools/editor/SelectorCondition.h"

class SelectorTransformCondition : public SelectorCondition {
  ENGINE_TYPE(SelectorTransformCondition, SelectorCondition)
 public:
  static void Reflect(engine::TypeInfo& t);
  float targetValue = 0;
  int flag = 0;

  void CullTranformLocalPositionX();
  void CullTranformLocalPositionY();
  void CullTranformLocalPositionZ();
  void CullTranformLocalRotationX();
  void CullTranformLocalRotationY();
  void CullTranformLocalRotationZ();
  void CullTranformLocalScaleX();
  void CullTranformLocalScaleY();
  void CullTranformLocalScaleZ();
  static bool CompareFloat(float a, float b, int flag);

 private:
  void CullBy(const std::function<float(engine::Transform*)>& value);
};
