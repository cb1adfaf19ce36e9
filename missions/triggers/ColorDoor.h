#pragma once
// A decoration that cycles its colour through half-transparent red, green and yellow without end.
#include <memory>

#include "engine/object/Component.h"
#include "engine/render/Material.h"

class ColorDoor : public engine::Behaviour {
  ENGINE_TYPE(ColorDoor, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}
  std::shared_ptr<engine::Material> mat;
  void Awake() override;
};
