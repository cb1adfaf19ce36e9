/*
 * Switches the audio sources found under this object on and off together. Start registers both
 * handlers by name on the message bus, collects the sources and schedules a single check of the
 * stored setting. Later changes arrive only through those two messages or direct calls.
 */
#include "hud/panels/SoundOpenClose.h"

#include "core/hub/NotificationCenter.h"
#include "engine/object/GameObject.h"
#include "hud/panels/SoundSetting.h"

void SoundOpenClose::Reflect(engine::TypeInfo& t) {
  t.Field("audioSource", &SoundOpenClose::audioSource).Field("audioSourceValue", &SoundOpenClose::audioSourceValue);
  t.Method("CloseAudioSource", &SoundOpenClose::CloseAudioSource)
      .Method("OpenAudioSource", &SoundOpenClose::OpenAudioSource)
      .Method("CheckState", &SoundOpenClose::CheckState);
}

void SoundOpenClose::Start() {
  NotificationCenter::DefaultCenter()->AddObserver(this, "CloseAudioSource");
  NotificationCenter::DefaultCenter()->AddObserver(this, "OpenAudioSource");
  SearchAudioSources();
  Invoke("CheckState", 1.0f);
}

void SoundOpenClose::CheckState() {
  if (SoundSetting::MixerMuted())
    CloseAudioSource();
  else
    OpenAudioSource();
}

void SoundOpenClose::SearchAudioSources() {
  audioSource.clear();
  for (engine::AudioSource* s : gameObject()->GetComponentsInChildren<engine::AudioSource>(false)) audioSource.emplace_back(s);
}

void SoundOpenClose::CloseAudioSource() {
  // A fresh search also catches sources added since the last one.
  SearchAudioSources();
  for (const auto& s : audioSource)
    if (s) s->SetEnabled(false);
}

// Works on the list from the last search, so it re-enables what CloseAudioSource switched off.
void SoundOpenClose::OpenAudioSource() {
  for (const auto& s : audioSource)
    if (s) s->SetEnabled(true);
}
