#pragma once
// Switches a group of audio sources off when sound effects are off: it reads the setting once, a second after
// start, and answers "CloseAudioSource" and "OpenAudioSource" on the message bus.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class SoundOpenClose : public engine::Behaviour {
  ENGINE_TYPE(SoundOpenClose, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::vector<engine::Ref<engine::AudioSource>> audioSource;
  std::vector<float> audioSourceValue;

  void Start() override;
  void CheckState();
  void SearchAudioSources();
  void CloseAudioSource();
  void OpenAudioSource();
};
