/*
 * Feeds device tilt to an axis every frame without smoothing: z at 0.3 with the default multiplier
 * writes 0.6.
 */
#include "vehicles/input/AccelerometerAxis_Z.h"

#include "engine/input/Input.h"

void AccelerometerAxis_Z::Reflect(engine::TypeInfo& t) {
  t.Field("axisName", &AccelerometerAxis_Z::axisName);
  t.Field("gyroTiltMultiplier", &AccelerometerAxis_Z::gyroTiltMultiplier);
}

void AccelerometerAxis_Z::Update() { valueAxis.Write(engine::Input::acceleration().z * gyroTiltMultiplier); }
