#pragma once
// Prepares a non-looping audio source with a button's click clip. A press does not play it: the button's sound
// comes from the sound groups its click events name.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventHandlers.h"

class ButtonSoundOnClick : public engine::Behaviour, public engine::PointerDownHandler {
  ENGINE_TYPE(ButtonSoundOnClick, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::shared_ptr<engine::AudioClip> click;

  void Start() override;
  void OnPointerDown(engine::PointerEventData&) override {}

 private:
  engine::Ref<engine::AudioSource> source;
};
