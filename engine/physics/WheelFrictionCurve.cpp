/*
 * Turns tyre slip into a force factor by two straight segments and a flat tail.
 */
#include "engine/physics/WheelFrictionCurve.h"

#include <cmath>

namespace engine {

float WheelFrictionCurve::Evaluate(float slip) const {
  float s = std::fabs(slip);
  float value;
  if (extremumSlip > 0 && s <= extremumSlip) {
    value = extremumValue * s / extremumSlip;
  } else if (s <= asymptoteSlip && asymptoteSlip > extremumSlip) {
    // With the defaults, slip 0.6 gives t 0.5 and 0.75.
    float t = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
    value = extremumValue + (asymptoteValue - extremumValue) * t;
  } else {
    value = asymptoteValue;
  }
  return value * stiffness;
}

}  // namespace engine
