/*
 * Writes the device acceleration's x component to an input axis every frame, unclamped: 0.6 at
 * multiplier 2 gives 1.2.
 */
#include "vehicles/input/AccelerometerAxis.h"

#include "engine/input/Input.h"

void AccelerometerAxis::Reflect(engine::TypeInfo& t) {
  t.Field("axisName", &AccelerometerAxis::axisName);
  t.Field("gyroTiltMultiplier", &AccelerometerAxis::gyroTiltMultiplier);
}

void AccelerometerAxis::Update() { valueAxis.Write(engine::Input::acceleration().x * gyroTiltMultiplier); }
