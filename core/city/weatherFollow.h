#pragma once
// The rain effect around the camera, with its looping rain sound that is silent while the game is paused.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

class weatherFollow : public engine::Behaviour {
  ENGINE_TYPE(weatherFollow, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  void Start() override;
  void Update() override;

  engine::Ref<engine::GameObject> target;
  engine::Vector3 offset;
  std::shared_ptr<engine::AudioClip> rainSoundclip;
  engine::Ref<engine::AudioSource> rainaudio;
};
