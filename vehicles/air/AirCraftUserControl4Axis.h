#pragma once
// The player's stick for the plane: reads the plane's axes every physics step and passes them to the flight model
// as the remaining bank and pitch toward the angles the stick asks for. The flight model stays off until the first
// throttle reading of 0.1 or more.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "vehicles/air/AirCraftController.h"

class AirCraftUserControl4Axis : public engine::Behaviour {
  ENGINE_TYPE(AirCraftUserControl4Axis, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  float maxRollAngle = 80;   // degrees at full stick
  float maxPitchAngle = 80;  // degrees at full stick
  engine::Ref<AirCraftController> m_Aeroplane;
  float m_Throttle = 0;
  bool m_AirBrakes = false;
  float m_Yaw = 0;
  std::string rollAxis = "Horizontal_Roll";
  std::string pitchAxis = "Vertical_Pitch";
  std::string throttleAxis = "Vertical_Speed";
  bool isModefied = false;  // the on-screen axes; without it the second input layer's mouse and keys
  float yawFactor = 0.5f;
  bool doOnce = true;

  void Awake() override;
  void FixedUpdate() override;

 private:
  void AdjustInputForMobileControls(float& roll, float& pitch) const;
};
