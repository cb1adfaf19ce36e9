/*
 * Forwards an authored call to the engine's audio manager, with the group name read from the
 * component's field.
 */
#include "hud/panels/AudioManagerPlaySound.h"

#include "engine/sound/AudioManager.h"

void AudioManagerPlaySound::Reflect(engine::TypeInfo& t) {
  t.Field("audioGroupName", &AudioManagerPlaySound::audioGroupName);
  t.Method("PlaySound", &AudioManagerPlaySound::PlaySound);
}

void AudioManagerPlaySound::PlaySound() { engine::AudioManager::PlaySound(audioGroupName, 1); }
