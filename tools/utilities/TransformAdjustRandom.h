#pragma once
// A TransformAdjust whose operand is drawn at random, axis by axis, on its first frame: scattered props each get
// their own nudge, turn or size.
#include "tools/utilities/TransformAdjust.h"

class TransformAdjustRandom : public TransformAdjust {
  ENGINE_TYPE(TransformAdjustRandom, TransformAdjust)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Vector3 randomStartValue;
  engine::Vector3 randomEndValue;

  void Start() override { RandomValue(); }
  // Draws `adjustValue` between the two ends (both included), then adjusts.
  void RandomValue();
};
