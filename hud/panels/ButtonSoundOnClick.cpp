/*
 * Adds an audio source to the button's object at start and loads it with the clip, set not to play
 * by itself.
 */
#include "hud/panels/ButtonSoundOnClick.h"

#include "engine/object/GameObject.h"

void ButtonSoundOnClick::Reflect(engine::TypeInfo& t) { t.Field("click", &ButtonSoundOnClick::click); }

void ButtonSoundOnClick::Start() {
  auto* s = gameObject()->AddComponent<engine::AudioSource>();
  s->playOnAwake = false;
  s->clip = click;
  s->loop = false;
  source = s;
}
