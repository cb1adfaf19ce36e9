#pragma once
// The player's sound settings kept across runs in the preference store: the mixer volume (sound effects, the
// master volume of the sound groups) and the music volume (the playlists' master volume). Each is optional: with
// nothing stored it has no value. Storing one applies it at once to the scene's audio manager, when there is one;
// a manager that starts later takes the stored values itself.
#include <optional>

namespace engine {

class PersistentAudioSettings {
 public:
  static constexpr const char* kMixerVolumeKey = "AudioManager.MixerVolume";
  static constexpr const char* kMusicVolumeKey = "AudioManager.MusicVolume";

  static std::optional<float> MixerVolume();
  static bool HasMixerVolume() { return MixerVolume().has_value(); }
  static void SetMixerVolume(float volume);  // clamped to 0..1; NaN is refused
  static void ClearMixerVolume();

  static std::optional<float> MusicVolume();
  static bool HasMusicVolume() { return MusicVolume().has_value(); }
  static void SetMusicVolume(float volume);
  static void ClearMusicVolume();
};

}  // namespace engine
