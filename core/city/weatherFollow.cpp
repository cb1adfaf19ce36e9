/*
 * Holds the object at a fixed offset from its target and plays a looping rain clip from a child
 * object that Start creates. Update then sets that source's volume every frame.
 */
#include "core/city/weatherFollow.h"

#include "core/hub/TimeManager.h"
#include "engine/sound/PersistentAudioSettings.h"

void weatherFollow::Reflect(engine::TypeInfo& t) {
  t.Field("target", &weatherFollow::target);
  t.Field("offset", &weatherFollow::offset);
  t.Field("rainSoundclip", &weatherFollow::rainSoundclip);
}

void weatherFollow::Start() {
  auto* holder = engine::GameObject::Create("Rain", gameObject()->scene());
  holder->transform()->SetParent(transform(), false);
  auto* source = holder->AddComponent<engine::AudioSource>();
  source->clip = rainSoundclip;
  source->loop = true;
  source->volume = 1.0f;
  source->minDistance = 10.0f;
  source->maxDistance = 20.0f;
  source->spatialBlend = 0.0f;
  source->Play();
  rainaudio = source;
}

void weatherFollow::Update() {
  if (target) transform()->SetPosition(target->transform()->position() + offset);
  // Silent while the game is paused or the player has muted the sound.
  const auto master = engine::PersistentAudioSettings::MixerVolume();
  // An absent mixer volume counts as not muted; only a stored value of exactly 0 silences the
  // rain.
  const bool muted = TimeManager::scale() == 0.0f || (master && *master == 0.0f);
  // Only the volume changes, so the loop is never restarted here.
  if (rainaudio) rainaudio->volume = muted ? 0.0f : 1.0f;
}
