#pragma once
// Where the player hears from: the first enabled listener's pose places the 3D sounds. `volume` scales every
// sound of the game.
#include "engine/object/Component.h"
#include "engine/object/TypeInfo.h"

namespace engine {

class AudioListener : public Behaviour {
  ENGINE_TYPE(AudioListener, Behaviour)
 public:
  static void Reflect(TypeInfo&) {}

  static float volume();
  static void SetVolume(float volume);  // clamped to 0..1

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
