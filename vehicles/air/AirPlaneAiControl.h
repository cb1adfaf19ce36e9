#pragma once
// An AI pilot: flies toward its target with a slow sideways wander, banking into the turn once it has taken off,
// always at throttle input 0.5.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "vehicles/air/AirCraftController.h"

class AirPlaneAiControl : public engine::Behaviour {
  ENGINE_TYPE(AirPlaneAiControl, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  float m_RollSensitivity = 0.2f;
  float m_PitchSensitivity = 0.5f;
  float m_LateralWanderDistance = 5;
  float m_LateralWanderSpeed = 0.11f;
  float m_MaxClimbAngle = 45;  // degrees
  float m_MaxRollAngle = 45;   // degrees
  float m_SpeedEffect = 0.01f;
  float m_TakeoffHeight = 20;
  engine::Ref<engine::Transform> m_Target;
  engine::Ref<AirCraftController> m_AeroplaneController;
  float m_RandomPerlin = 0;
  bool m_TakenOff = false;

  void SetTarget(engine::Transform* target) { m_Target = engine::Ref<engine::Transform>(target); }
  void Reset() { m_TakenOff = false; }

  void Awake() override;
  void FixedUpdate() override;
};
