#pragma once
// The plane's exhaust: particle lifetime, size and colour follow the throttle of the flight model above it.
#include "engine/core/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "vehicles/air/AirCraftController.h"

class PlaneParticleEffect : public engine::Behaviour {
  ENGINE_TYPE(PlaneParticleEffect, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Color minColour = engine::Color::White();
  engine::Ref<AirCraftController> m_Jet;
  engine::Ref<engine::ParticleSystem> m_System;
  float m_OriginalStartSize = 0;
  float m_OriginalLifetime = 0;
  engine::Color m_OriginalStartColor = engine::Color::White();

  void Start() override;
  void Update() override;
};
