#pragma once
// Plays a named sound group from an authored button or event.
#include <string>

#include "engine/object/Component.h"

class AudioManagerPlaySound : public engine::Behaviour {
  ENGINE_TYPE(AudioManagerPlaySound, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::string audioGroupName;

  void PlaySound();
};
