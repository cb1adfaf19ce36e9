/*
 * Steers a plane by turning the direction to a wandering aim point into roll, pitch and yaw inputs
 * for the flight model on each physics step. Until the plane has climbed past the takeoff height
 * it is steered in pitch alone; m_TakenOff then stays set until Reset.
 */
#include "vehicles/air/AirPlaneAiControl.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"

void AirPlaneAiControl::Reflect(engine::TypeInfo& t) {
  t.Field("m_RollSensitivity", &AirPlaneAiControl::m_RollSensitivity);
  t.Field("m_PitchSensitivity", &AirPlaneAiControl::m_PitchSensitivity);
  t.Field("m_LateralWanderDistance", &AirPlaneAiControl::m_LateralWanderDistance);
  t.Field("m_LateralWanderSpeed", &AirPlaneAiControl::m_LateralWanderSpeed);
  t.Field("m_MaxClimbAngle", &AirPlaneAiControl::m_MaxClimbAngle);
  t.Field("m_MaxRollAngle", &AirPlaneAiControl::m_MaxRollAngle);
  t.Field("m_SpeedEffect", &AirPlaneAiControl::m_SpeedEffect);
  t.Field("m_TakeoffHeight", &AirPlaneAiControl::m_TakeoffHeight);
  t.Field("m_Target", &AirPlaneAiControl::m_Target);
  t.Method("Reset", &AirPlaneAiControl::Reset);
}

void AirPlaneAiControl::Awake() {
  m_AeroplaneController = engine::Ref<AirCraftController>(GetComponent<AirCraftController>());
  // A random noise coordinate per pilot keeps planes that share the same clock and wander speed
  // from swaying in step.
  m_RandomPerlin = engine::Random::Range(0.0f, 100.0f);
}

void AirPlaneAiControl::FixedUpdate() {
  AirCraftController* plane = m_AeroplaneController.Get();
  if (!plane) return;
  engine::Transform* target = m_Target.Get();
  if (!target) {
    // Without a target the inputs are zeroed explicitly, so the last steering command does not
    // stay in force.
    plane->Move(0, 0, 0, 0, false);
    return;
  }
  constexpr float toRadians = std::numbers::pi_v<float> / 180;
  // Noise from 0 to 1 becomes -1 to 1: 0.75 gives 0.5, which at distance 5 shifts the aim 2.5
  // units along the plane's right.
  const float wander = 2 * engine::Mathf::PerlinNoise(engine::Time::time() * m_LateralWanderSpeed, m_RandomPerlin) - 1;
  const engine::Vector3 aim = target->position() + transform()->right() * (wander * m_LateralWanderDistance);
  const engine::Vector3 local = transform()->InverseTransformPoint(aim);
  const float yawAngle = std::atan2(local.x, local.z);
  const float maxClimb = m_MaxClimbAngle * toRadians, maxRoll = m_MaxRollAngle * toRadians;
  // The minus makes a target above give a negative pitch: 10 up and 10 ahead is -45 degrees, held
  // in radians like the limits.
  const float pitchAngle = std::clamp(-std::atan2(local.y, local.z), -maxClimb, maxClimb);
  float pitchInput = (pitchAngle - plane->PitchAngle) * m_PitchSensitivity;
  const float wantedRoll = std::clamp(yawAngle, -maxRoll, maxRoll);
  float yawInput = 0, rollInput = 0;
  if (!m_TakenOff) {
    // The step that crosses the height still sends zero roll and yaw; banking starts on the next
    // one.
    if (plane->Altitude > m_TakeoffHeight) m_TakenOff = true;
  } else {
    yawInput = yawAngle;
    rollInput = -(plane->RollAngle - wantedRoll) * m_RollSensitivity;
  }
  const float speedEffect = 1 + plane->ForwardSpeed * m_SpeedEffect;
  plane->Move(rollInput * speedEffect, pitchInput * speedEffect, yawInput * speedEffect, 0.5f, false);
}
