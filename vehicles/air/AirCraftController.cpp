/*
 * Turns one set of control inputs into changes to the plane's rigid body. Move and Stop both feed
 * Step, which runs a fixed chain of stages that hand results on through fields. The order
 * therefore matters: the attitude angles must precede the levelling, `ForwardSpeed` must precede
 * drag, lift and torque, and `m_AeroFactor` must be set before lift and torque read it. Without
 * the body that StartFlightModel fetches, a step does nothing.
 */
#include "vehicles/air/AirCraftController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Time.h"

using engine::Quaternion;
using engine::Vector3;

void AirCraftController::Reflect(engine::TypeInfo& t) {
  t.Field("m_MaxEnginePower", &AirCraftController::m_MaxEnginePower);
  t.Field("m_Lift", &AirCraftController::m_Lift);
  t.Field("m_ZeroLiftSpeed", &AirCraftController::m_ZeroLiftSpeed);
  t.Field("m_RollEffect", &AirCraftController::m_RollEffect);
  t.Field("m_PitchEffect", &AirCraftController::m_PitchEffect);
  t.Field("m_YawEffect", &AirCraftController::m_YawEffect);
  t.Field("m_BankedTurnEffect", &AirCraftController::m_BankedTurnEffect);
  t.Field("m_AerodynamicEffect", &AirCraftController::m_AerodynamicEffect);
  t.Field("m_AutoTurnPitch", &AirCraftController::m_AutoTurnPitch);
  t.Field("m_AutoRollLevel", &AirCraftController::m_AutoRollLevel);
  t.Field("m_AutoPitchLevel", &AirCraftController::m_AutoPitchLevel);
  t.Field("m_AirBrakesEffect", &AirCraftController::m_AirBrakesEffect);
  t.Field("m_ThrottleChangeSpeed", &AirCraftController::m_ThrottleChangeSpeed);
  t.Field("m_DragIncreaseFactor", &AirCraftController::m_DragIncreaseFactor);
  t.Field("canControl", &AirCraftController::canControl);
  t.Field("Throttle", &AirCraftController::Throttle);
  t.Method("Immobilize", &AirCraftController::Immobilize);
  t.Method("Reset", &AirCraftController::Reset);
}

void AirCraftController::Start() { StartFlightModel(); }

void AirCraftController::StartFlightModel() {
  // Start may run after the input component has already called this. A second pass would read back
  // the drag that CalculateDrag has changed and keep it as the original.
  if (started_) return;
  started_ = true;
  engine::Log::Info("Flight model started: " + gameObject()->name());
  m_Rigidbody = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
  if (engine::Rigidbody* body = m_Rigidbody.Get()) {
    m_OriginalDrag = body->drag();
    m_OriginalAngularDrag = body->angularDrag();
  }
  for (engine::Transform* child : transform()->Children())
    for (engine::WheelCollider* wheel : child->gameObject()->GetComponentsInChildren<engine::WheelCollider>(true))
      wheel->SetMotorTorque(0.18f);
}

void AirCraftController::Move(float rollInput, float pitchInput, float yawInput, float throttleInput, bool airBrakes) {
  if (!canControl) return;
  Step(rollInput, pitchInput, yawInput, throttleInput, airBrakes);
}

// Runs the same step as Move but without the `canControl` test, so the model can still be driven
// while the player's control is off.
void AirCraftController::Stop(float rollInput, float pitchInput, float yawInput, float throttleInput, bool airBrakes) {
  Step(rollInput, pitchInput, yawInput, throttleInput, airBrakes);
}

void AirCraftController::Step(float rollInput, float pitchInput, float yawInput, float throttleInput, bool airBrakes) {
  if (!m_Rigidbody) return;
  const float dt = engine::Time::deltaTime();
  RollInput = std::clamp(rollInput, -1.0f, 1.0f);
  PitchInput = std::clamp(pitchInput, -1.0f, 1.0f);
  YawInput = std::clamp(yawInput, -1.0f, 1.0f);
  ThrottleInput = std::clamp(throttleInput, -1.0f, 1.0f);
  AirBrakes = airBrakes;
  CalculateRollAndPitchAngles();
  AutoLevel();
  CalculateForwardSpeed();
  ControlThrottle(dt);
  CalculateDrag();
  CaluclateAerodynamicEffect(dt);
  CalculateLinearForces();
  CalculateTorque();
  CalculateAltitude();
}

// Measures the attitude by viewing the level forward and right directions from the plane's own
// axes. A raised nose leaves the level forward below it, so `PitchAngle` is negative; a lowered
// right wing gives a positive `RollAngle`.
void AirCraftController::CalculateRollAndPitchAngles() {
  Vector3 flatForward = transform()->forward();
  flatForward.y = 0;
  if (flatForward.SqrMagnitude() <= 0) return;  // nose straight up or down: the angles stay
  flatForward = flatForward.Normalized();
  const Vector3 localFlatForward = transform()->InverseTransformDirection(flatForward);
  PitchAngle = std::atan2(localFlatForward.y, localFlatForward.z);
  const Vector3 flatRight = Vector3::Cross(Vector3::Up(), flatForward);
  const Vector3 localFlatRight = transform()->InverseTransformDirection(flatRight);
  RollAngle = std::atan2(localFlatRight.y, localFlatRight.x);
}

void AirCraftController::AutoLevel() {
  m_BankedTurnAmount = std::sin(RollAngle);
  // Levelling acts only on an axis whose input is exactly 0. A bank of 0.5 rad with the default
  // 0.2 gives a roll input of -0.1, against the bank.
  if (RollInput == 0) RollInput = -RollAngle * m_AutoRollLevel;
  // The squared sine gives the same nose-up pull in a left or right bank: at 0.5 rad and the
  // default 0.5 it subtracts about 0.115.
  if (PitchInput == 0)
    PitchInput = -PitchAngle * m_AutoPitchLevel - std::fabs(m_BankedTurnAmount * m_BankedTurnAmount * m_AutoTurnPitch);
}

void AirCraftController::CalculateForwardSpeed() {
  const Vector3 localVelocity = transform()->InverseTransformDirection(m_Rigidbody->velocity());
  // Backward motion counts as 0, so lift and control torque vanish instead of reversing.
  ForwardSpeed = std::max(0.0f, localVelocity.z);
}

void AirCraftController::ControlThrottle(float dt) {
  // Overrides the player's throttle until Reset: at the default change speed the throttle falls by
  // 0.15 per second, from full to zero in about 6.7 s.
  if (m_Immobilized) ThrottleInput = -0.5f;
  // The input moves the throttle like a lever and the setting persists between steps. Full input
  // at the default 0.3 takes about 3.3 s from 0 to 1.
  Throttle = std::clamp(Throttle + ThrottleInput * dt * m_ThrottleChangeSpeed, 0.0f, 1.0f);
  EnginePower = Throttle * m_MaxEnginePower;
}

void AirCraftController::CalculateDrag() {
  engine::Rigidbody* body = m_Rigidbody.Get();
  // Drag is rebuilt from the original value each step, so it does not pile up. At speed 100 with
  // the default factor the extra is 0.1, and the air brakes multiply the whole sum.
  const float extra = body->velocity().Magnitude() * m_DragIncreaseFactor;
  body->SetDrag(AirBrakes ? (m_OriginalDrag + extra) * m_AirBrakesEffect : m_OriginalDrag + extra);
  body->SetAngularDrag(m_OriginalAngularDrag * ForwardSpeed);
}

void AirCraftController::CaluclateAerodynamicEffect(float dt) {
  engine::Rigidbody* body = m_Rigidbody.Get();
  const Vector3 velocity = body->velocity();
  // At rest there is no direction to normalize. `m_AeroFactor` keeps its old value, which does no
  // harm because `ForwardSpeed` is then 0 and cancels lift and torque.
  if (velocity.Magnitude() <= 0) return;
  const Vector3 forward = transform()->forward();
  const float along = Vector3::Dot(forward, velocity.Normalized());
  // The squared cosine weakens the aerodynamics as the plane slips: 1 when flying along the nose,
  // 0.25 at 60 degrees off it.
  m_AeroFactor = along * along;
  // Bends the velocity toward the nose by a small share per step: factor 1, speed 50, effect 0.02
  // and a step of 0.02 s give 2 percent.
  const Vector3 steered =
      Vector3::Lerp(velocity, forward * ForwardSpeed, m_AeroFactor * ForwardSpeed * m_AerodynamicEffect * dt);
  body->SetVelocity(steered);
  if (steered.SqrMagnitude() > 0)
    body->SetRotation(Quaternion::Slerp(body->rotation(), Quaternion::LookRotation(steered, transform()->up()),
                                        m_AerodynamicEffect * dt));
}

void AirCraftController::CalculateLinearForces() {
  engine::Rigidbody* body = m_Rigidbody.Get();
  Vector3 forces = transform()->forward() * EnginePower;
  const Vector3 liftDirection = Vector3::Cross(body->velocity(), transform()->right()).Normalized();
  // Lift fades linearly with speed: with `m_ZeroLiftSpeed` 300 the factor is 1 at rest, 0.5 at 150
  // and 0 from 300 on. A zero-lift speed of 0 would divide by zero.
  const float zeroLiftFactor = std::clamp((ForwardSpeed - m_ZeroLiftSpeed) / (0 - m_ZeroLiftSpeed), 0.0f, 1.0f);
  const float liftPower = ForwardSpeed * ForwardSpeed * m_Lift * zeroLiftFactor * m_AeroFactor;
  forces += liftDirection * liftPower;
  // Multiplying by the mass cancels it out, so the engine and lift settings act as accelerations,
  // whatever the plane weighs.
  body->AddForce(forces * body->mass());
}

void AirCraftController::CalculateTorque() {
  engine::Rigidbody* body = m_Rigidbody.Get();
  engine::Transform* t = transform();
  Vector3 torque = t->right() * (PitchInput * m_PitchEffect) + t->up() * (YawInput * m_YawEffect) -
                   t->forward() * (RollInput * m_RollEffect) + t->up() * (m_BankedTurnAmount * m_BankedTurnEffect);
  // Scaling by forward speed leaves the controls without effect on a standing plane.
  body->AddTorque(torque * (ForwardSpeed * m_AeroFactor * body->mass()));
}

void AirCraftController::CalculateAltitude() {
  // Triggers (rings, the player's surroundings, spawn points) are not ground.
  engine::RaycastHit hit;
  // The ray starts 10 below the plane, so that offset is added back: a hit at 40 means an altitude
  // of 50. With no hit, the world height is used instead.
  const Vector3 from = transform()->position() + Vector3::Down() * 10;
  if (engine::Physics::Raycast(from, Vector3::Down(), hit, engine::Physics::kInfinity,
                               engine::Physics::kDefaultRaycastLayers, engine::QueryTriggerInteraction::Ignore))
    Altitude = hit.distance + 10;
  else
    Altitude = transform()->position().y;
}
