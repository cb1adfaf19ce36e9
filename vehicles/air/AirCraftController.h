#pragma once
// The plane's arcade flight model: four control inputs (roll, pitch, yaw, throttle) and an air-brake flag become an
// engine force, lift, torque, drag and a steering of the velocity toward the nose, one step per physics step. Angles
// of the attitude are in radians. Inert until it has started (its first enable): the player's input component keeps
// it off until the first throttle push.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

class AirCraftController : public engine::Behaviour {
  ENGINE_TYPE(AirCraftController, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  float m_MaxEnginePower = 40;
  float m_Lift = 0.002f;
  float m_ZeroLiftSpeed = 300;
  float m_RollEffect = 1;
  float m_PitchEffect = 1;
  float m_YawEffect = 0.2f;
  float m_BankedTurnEffect = 0.5f;
  float m_AerodynamicEffect = 0.02f;
  float m_AutoTurnPitch = 0.5f;
  float m_AutoRollLevel = 0.2f;
  float m_AutoPitchLevel = 0.2f;
  float m_AirBrakesEffect = 3;
  float m_ThrottleChangeSpeed = 0.3f;
  float m_DragIncreaseFactor = 0.001f;

  float Altitude = 0;
  float Throttle = 0;
  bool AirBrakes = false;
  float ForwardSpeed = 0;
  float EnginePower = 0;
  float RollAngle = 0;
  float PitchAngle = 0;
  float RollInput = 0;
  float PitchInput = 0;
  float YawInput = 0;
  float ThrottleInput = 0;
  float m_OriginalDrag = 0;
  float m_OriginalAngularDrag = 0;
  float m_AeroFactor = 0;
  bool m_Immobilized = false;
  float m_BankedTurnAmount = 0;
  engine::Ref<engine::Rigidbody> m_Rigidbody;
  std::vector<engine::Ref<engine::WheelCollider>> m_WheelColliders;  // never filled
  bool canControl = true;

  float MaxEnginePower() const { return m_MaxEnginePower; }
  bool Started() const { return started_; }
  // Takes the body, its drag and the wheels' torque once; the player's input calls it in the step that enables
  // the model, so that step already flies.
  void StartFlightModel();

  void Move(float rollInput, float pitchInput, float yawInput, float throttleInput, bool airBrakes);
  void Stop(float rollInput, float pitchInput, float yawInput, float throttleInput, bool airBrakes);
  void Immobilize() { m_Immobilized = true; }
  void Reset() { m_Immobilized = false; }

  void Start() override;

 private:
  bool started_ = false;
  void Step(float rollInput, float pitchInput, float yawInput, float throttleInput, bool airBrakes);
  void CalculateRollAndPitchAngles();
  void AutoLevel();
  void CalculateForwardSpeed();
  void ControlThrottle(float dt);
  void CalculateDrag();
  void CaluclateAerodynamicEffect(float dt);
  void CalculateLinearForces();
  void CalculateTorque();
  void CalculateAltitude();
};
