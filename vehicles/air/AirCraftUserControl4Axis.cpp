/*
 * Reads the player's controls each fixed step and feeds the flight model. Stick positions are
 * treated as wanted bank and pitch angles, and the gap to the current attitude becomes the input.
 * `isModefied` chooses between the configurable virtual axes and the fixed mouse and keyboard
 * axes.
 */
#include "vehicles/air/AirCraftUserControl4Axis.h"

#include <algorithm>
#include <numbers>

#include "engine/axes/VirtualAxisManager.h"
#include "engine/axes/VirtualInput.h"
#include "engine/object/GameObject.h"

void AirCraftUserControl4Axis::Reflect(engine::TypeInfo& t) {
  t.Field("maxRollAngle", &AirCraftUserControl4Axis::maxRollAngle);
  t.Field("maxPitchAngle", &AirCraftUserControl4Axis::maxPitchAngle);
  t.Field("rollAxis", &AirCraftUserControl4Axis::rollAxis);
  t.Field("pitchAxis", &AirCraftUserControl4Axis::pitchAxis);
  t.Field("throttleAxis", &AirCraftUserControl4Axis::throttleAxis);
  t.Field("isModefied", &AirCraftUserControl4Axis::isModefied);
  t.Field("yawFactor", &AirCraftUserControl4Axis::yawFactor);
}

void AirCraftUserControl4Axis::Awake() {
  m_Aeroplane = engine::Ref<AirCraftController>(GetComponent<AirCraftController>());
  if (AirCraftController* plane = m_Aeroplane.Get()) plane->SetEnabled(false);
}

void AirCraftUserControl4Axis::FixedUpdate() {
  AirCraftController* plane = m_Aeroplane.Get();
  float roll = 0, pitch = 0;
  if (isModefied) {
    const float throttle = engine::VirtualAxisManager::GetAxis(throttleAxis);
    // `doOnce` makes this a one-way switch: easing the throttle below 0.1 later does not turn the
    // model off again.
    if (throttle >= 0.1f && doOnce) {
      if (plane) {
        plane->SetEnabled(true);
        plane->StartFlightModel();
      }
      doOnce = false;
    }
    roll = engine::VirtualAxisManager::GetAxis(rollAxis);
    pitch = engine::VirtualAxisManager::GetAxis(pitchAxis);
    m_AirBrakes = engine::VirtualInput::GetButton("Fire1");
    m_Yaw = roll * yawFactor;
    m_Throttle = throttle;
  } else {
    roll = engine::VirtualInput::GetAxis("Mouse X");
    pitch = engine::VirtualInput::GetAxis("Mouse Y");
    m_AirBrakes = engine::VirtualInput::GetButton("Fire1");
    m_Yaw = engine::VirtualInput::GetAxis("Horizontal");
    m_Throttle = engine::VirtualInput::GetAxis("Vertical");
  }
  // Must come before the adjustment, which uses the controller without a null test.
  if (!plane) return;
  AdjustInputForMobileControls(roll, pitch);
  plane->Move(roll, pitch, m_Yaw, m_Throttle, m_AirBrakes);
}

// The model's angles are in radians, so the targets are converted from degrees. With a 60 degree
// maximum, half stick asks for 0.52 rad; at 0.40 the input is 0.12.
void AirCraftUserControl4Axis::AdjustInputForMobileControls(float& roll, float& pitch) const {
  const AirCraftController* plane = m_Aeroplane.Get();
  constexpr float toRadians = std::numbers::pi_v<float> / 180;
  roll = std::clamp(roll * maxRollAngle * toRadians - plane->RollAngle, -1.0f, 1.0f);
  pitch = std::clamp(pitch * maxPitchAngle * toRadians - plane->PitchAngle, -1.0f, 1.0f);
}
