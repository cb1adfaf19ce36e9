#pragma once
// The plane's landing gear: up when climbing through `raiseAtAltitude`, down when descending through
// `lowerAtAltitude`, and down at once on "PlaneWheelLowed" (the plane's parking place posts it). Each change is
// logged with the altitude.
#include "engine/anim/Animator.h"
#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "vehicles/air/AirCraftController.h"

class AirLandingGear : public engine::Behaviour {
  ENGINE_TYPE(AirLandingGear, engine::Behaviour)
 public:
  enum class GearState : int { Raised = -1, Lowered = 1 };
  ENGINE_NESTED_ENUM(GearState, Raised, Lowered)
  static void Reflect(engine::TypeInfo& t);

  float raiseAtAltitude = 40;
  float lowerAtAltitude = 40;
  GearState m_State = GearState::Lowered;
  engine::Ref<engine::Animator> m_Animator;
  engine::Ref<engine::Rigidbody> m_Rigidbody;
  engine::Ref<AirCraftController> m_Plane;

  void PlaneWheelLowed();

  void Start() override;
  void Update() override;

 private:
  void Lower();
  void ShowState();
  bool warned_ = false;
};
