/*
 * Keeps two volumes as preference floats and passes new values on to the manager. Without a
 * current runtime, reads give no value and writes and clears do nothing. Clearing removes only the
 * stored key; a running manager keeps its present volume.
 */
#include "engine/sound/PersistentAudioSettings.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/runtime/Preferences.h"
#include "engine/runtime/Runtime.h"
#include "engine/sound/AudioManager.h"

namespace engine {

namespace {

// A stored value that is not finite counts as absent, and others are clamped: 1.7 reads as 1.
std::optional<float> Read(const char* key) {
  if (!Runtime::TryCurrent() || !Preferences::HasKey(key)) return std::nullopt;
  float v = Preferences::GetFloat(key, 1.0f);
  return std::isfinite(v) ? std::optional<float>(Mathf::Clamp01(v)) : std::nullopt;
}

}  // namespace

std::optional<float> PersistentAudioSettings::MixerVolume() { return Read(kMixerVolumeKey); }
std::optional<float> PersistentAudioSettings::MusicVolume() { return Read(kMusicVolumeKey); }

void PersistentAudioSettings::SetMixerVolume(float volume) {
  if (!std::isfinite(volume) || !Runtime::TryCurrent()) return;
  // Clamped once before both uses, so the store and the manager get the same number.
  volume = Mathf::Clamp01(volume);
  Preferences::SetFloat(kMixerVolumeKey, volume);
  AudioManager::SetMasterVolume(volume);
}

void PersistentAudioSettings::SetMusicVolume(float volume) {
  if (!std::isfinite(volume) || !Runtime::TryCurrent()) return;
  volume = Mathf::Clamp01(volume);
  Preferences::SetFloat(kMusicVolumeKey, volume);
  AudioManager::SetPlaylistMasterVolume(volume);
}

void PersistentAudioSettings::ClearMixerVolume() {
  if (Runtime::TryCurrent()) Preferences::DeleteKey(kMixerVolumeKey);
}

void PersistentAudioSettings::ClearMusicVolume() {
  if (Runtime::TryCurrent()) Preferences::DeleteKey(kMusicVolumeKey);
}

}  // namespace engine
