/*
 * Declares the component that poses a plane's movable surfaces, together with the record kept for
 * each one. A record mixes setup and run-time state: transform, amount and type are reflected,
 * while the rest rotation is filled in by Start.
 */
#pragma once
// Turns the plane's ailerons, elevators and rudders with the flight model's current inputs, smoothed.
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "vehicles/air/AirCraftController.h"

class AirplaneControlSurfaceAnimator : public engine::Behaviour {
  ENGINE_TYPE(AirplaneControlSurfaceAnimator, engine::Behaviour)
 public:
  enum class SurfaceType { Aileron = 0, Elevator = 1, Rudder = 2, RuddervatorNegative = 3, RuddervatorPositive = 4 };
  ENGINE_NESTED_ENUM(SurfaceType, Aileron, Elevator, Rudder, RuddervatorNegative, RuddervatorPositive)
  struct ControlSurface {
    ENGINE_RECORD(ControlSurface)
    static void Reflect(engine::TypeInfo& t);
    engine::Ref<engine::Transform> transform;
    // A negative amount reverses the surface, as surfaces of one type share the same input.
    float amount = 0;  // degrees at full input
    SurfaceType type = SurfaceType::Aileron;
    engine::Quaternion originalLocalRotation = engine::Quaternion::Identity();
  };
  static void Reflect(engine::TypeInfo& t);

  // Higher values follow the inputs faster; 0 leaves the surfaces where they are.
  float m_Smoothing = 5;
  std::vector<ControlSurface> m_ControlSurfaces;
  engine::Ref<AirCraftController> m_Plane;

  void Start() override;
  void Update() override;
};
