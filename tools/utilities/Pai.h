#pragma once
// Pulses its own copy of its renderer's material towards half-white and back, without end.
#include <memory>

#include "engine/object/Component.h"
#include "engine/render/Material.h"

class Pai : public engine::Behaviour {
  ENGINE_TYPE(Pai, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}
  std::shared_ptr<engine::Material> mat;
  static inline bool show = true;
  void Start() override;
};
