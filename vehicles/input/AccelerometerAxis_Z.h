#pragma once
// Tilt steering: writes the device acceleration's z component times `gyroTiltMultiplier`, unclamped.
#include <string>

#include "engine/object/Component.h"
#include "vehicles/input/AxisWidget.h"

class AccelerometerAxis_Z : public engine::Behaviour {
  ENGINE_TYPE(AccelerometerAxis_Z, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::string axisName = "Horizontal";
  float gyroTiltMultiplier = 2;
  AxisRegistration valueAxis;

  void OnEnable() override { valueAxis.Enable(axisName); }
  void OnDisable() override { valueAxis.Disable(); }
  void Update() override;
};
