#pragma once
// The floor marking of a parking place: tinted once, its texture scrolling sideways for ever.
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/object/Component.h"

class ParkTextrues : public engine::Behaviour {
  ENGINE_TYPE(ParkTextrues, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Vector2 vec{0, 0};
  float speed = 1;
  engine::Color color = engine::Color::White();

  void Start() override;
  void Update() override;
};
