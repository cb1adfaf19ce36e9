/*
 * Reads one transform property, combines it with `adjustValue` and writes it back. CurrentValue
 * and SetCurrentValue pick the property and space from the same two settings, so Adjust and
 * UndoLastAdjust work on plain vectors and needn't know which property they change. `oldValue`
 * links the two: Adjust fills it and the undo swaps it with the live value.
 */
#include "tools/utilities/TransformAdjust.h"

#include <cmath>
#include <limits>

#include "engine/object/Transform.h"
#include "engine/object/TypeInfo.h"

void TransformAdjust::Reflect(engine::TypeInfo& t) {
  t.Field("targetSpace", &TransformAdjust::targetSpace);
  t.Field("targetProperties", &TransformAdjust::targetProperties);
  t.Field("targetCaculation", &TransformAdjust::targetCaculation);
  t.Field("adjustValue", &TransformAdjust::adjustValue);
  t.Field("oldValue", &TransformAdjust::oldValue);
  t.Method("Adjust", &TransformAdjust::Adjust);
  t.Method("UndoLastAdjust", &TransformAdjust::UndoLastAdjust);
}

engine::Vector3 TransformAdjust::CurrentValue() const {
  const engine::Transform* tr = transform();
  const bool world = targetSpace == TransformAdjustSpace::World;
  switch (targetProperties) {
    case TransformProperties::Position:
      return world ? tr->position() : tr->localPosition();
    case TransformProperties::Rotaition:
      return world ? tr->eulerAngles() : tr->localEulerAngles();
    case TransformProperties::Scale:
      return tr->localScale();
  }
  // Reached only when the setting holds a number outside the enum; SetCurrentValue then writes
  // nothing.
  return {};
}

// Its cases must mirror those of CurrentValue: if one read world values and the other wrote local
// ones, an adjustment would move the object by its parent's offset as well.
void TransformAdjust::SetCurrentValue(const engine::Vector3& value) {
  engine::Transform* tr = transform();
  const bool world = targetSpace == TransformAdjustSpace::World;
  switch (targetProperties) {
    case TransformProperties::Position:
      world ? tr->SetPosition(value) : tr->SetLocalPosition(value);
      break;
    case TransformProperties::Rotaition:
      world ? tr->SetEulerAngles(value) : tr->SetLocalEulerAngles(value);
      break;
    case TransformProperties::Scale:
      tr->SetLocalScale(value);
      break;
  }
}

void TransformAdjust::Adjust() {
  // Saved before the calculation is chosen, as every calculation, SetValue included, has to be
  // undoable.
  oldValue = CurrentValue();
  engine::Vector3 v = oldValue;
  switch (targetCaculation) {
    case TransformAdjustCalculation::Addition:
      v = v + adjustValue;
      break;
    case TransformAdjustCalculation::multiply:
      v = {v.x * adjustValue.x, v.y * adjustValue.y, v.z * adjustValue.z};
      break;
    case TransformAdjustCalculation::Divide: {
      // A zero divisor leaves its axis as it is.
      auto divide = [](float a, float b) {
        // NaN and the smallest denormal count as zero too, since the comparison fails for them.
        // Dividing (6, 6, 6) by (2, 0, -3) gives (3, 6, -2).
        return std::fabs(b) > std::numeric_limits<float>::denorm_min() ? a / b : a;
      };
      v = {divide(v.x, adjustValue.x), divide(v.y, adjustValue.y), divide(v.z, adjustValue.z)};
      break;
    }
    case TransformAdjustCalculation::SetValue:
      v = adjustValue;
      break;
    default:
      return;
  }
  SetCurrentValue(v);
}

// The property and space must still be those of the adjustment, as `oldValue` doesn't record them.
// With x at 1 and an addition of 2, Adjust leaves x 3 and old 1; one undo gives x 1 and old 3, a
// second gives 3 and 1 again.
void TransformAdjust::UndoLastAdjust() {
  const engine::Vector3 replaced = CurrentValue();
  SetCurrentValue(oldValue);
  oldValue = replaced;
}
