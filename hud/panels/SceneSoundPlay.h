#pragma once
// Plays an ambient sound group from start and stops it when the object is switched off.
#include <string>

#include "engine/object/Component.h"

class SceneSoundPlay : public engine::Behaviour {
  ENGINE_TYPE(SceneSoundPlay, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::string soundName = "Water_OceanLoop";

  void Start() override;
  void OnDisable() override;
};
