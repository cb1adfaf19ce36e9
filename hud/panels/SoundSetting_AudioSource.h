#pragma once
// Registers authored audio sources with the sound settings' lists (music, or sound with or without the time-freeze
// silence); with `autoDetectSelfChild` it also registers the sources of direct children added later, except the
// children listed in `childTransforms`.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

class SoundSetting_AudioSource : public engine::Behaviour {
  ENGINE_TYPE(SoundSetting_AudioSource, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  bool isMusicList = false;
  bool muteInTimeFreeze = true;
  std::vector<engine::Ref<engine::AudioSource>> items;
  bool autoDetectSelfChild = false;

  void Start() override;
  void Update() override { DetectSelfChildAudioSource(); }
  void DetectSelfChildAudioSource();
  // Authoring: every audio source on the object and its children, inactive ones included.
  void Reset();

 private:
  std::vector<engine::Ref<engine::Transform>> childTransforms;
};
