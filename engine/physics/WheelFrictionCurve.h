#pragma once
// Tyre grip of a wheel: the force factor rises to extremumValue at extremumSlip and falls to asymptoteValue at
// asymptoteSlip; stiffness scales the whole curve.
#include "engine/object/Object.h"
#include "engine/object/TypeInfo.h"

namespace engine {

struct WheelFrictionCurve {
  ENGINE_RECORD(WheelFrictionCurve)
  static void Reflect(TypeInfo& t) {
    t.Field("extremumSlip", &WheelFrictionCurve::extremumSlip);
    t.Field("extremumValue", &WheelFrictionCurve::extremumValue);
    t.Field("asymptoteSlip", &WheelFrictionCurve::asymptoteSlip);
    t.Field("asymptoteValue", &WheelFrictionCurve::asymptoteValue);
    t.Field("stiffness", &WheelFrictionCurve::stiffness);
  }
  float extremumSlip = 0.4f;
  float extremumValue = 1.0f;
  float asymptoteSlip = 0.8f;
  float asymptoteValue = 0.5f;
  float stiffness = 1.0f;

  // The force factor at a slip (either sign).
  float Evaluate(float slip) const;
};

}  // namespace engine
