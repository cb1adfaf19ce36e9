/*
 * Draws a random operand into the inherited `adjustValue` and runs the inherited Adjust with it.
 */
#include "tools/utilities/TransformAdjustRandom.h"

#include "engine/runtime/Random.h"
#include "engine/object/TypeInfo.h"

void TransformAdjustRandom::Reflect(engine::TypeInfo& t) {
  t.Field("randomStartValue", &TransformAdjustRandom::randomStartValue);
  t.Field("randomEndValue", &TransformAdjustRandom::randomEndValue);
  t.Method("RandomValue", &TransformAdjustRandom::RandomValue);
}

// The three axes are drawn independently, and equal ends fix an axis. Repeated calls build on the
// current value, except with SetValue.
void TransformAdjustRandom::RandomValue() {
  adjustValue = {engine::Random::Range(randomStartValue.x, randomEndValue.x),
                 engine::Random::Range(randomStartValue.y, randomEndValue.y),
                 engine::Random::Range(randomStartValue.z, randomEndValue.z)};
  Adjust();
}
