#pragma once
// The sound settings as the play scene needs them: the stored sound-effects switch (a mixer volume of 0 is off, none
// stored is on), extra audio sources that follow it (and, when asked, fall silent while game time is frozen), and
// resuming the paused music. A hidden keeper object, kept across scenes, watches the frozen state.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/sound/AudioManager.h"

class SoundSetting : public engine::Behaviour {
  ENGINE_TYPE(SoundSetting, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}
  static constexpr const char* kMixerVolumeKey = "AudioManager_MixerVolume";

  static void ResumeMusic() { engine::AudioManager::UnpauseAllPlaylists(); }
  static bool IsTimeFreeze();
  static bool MixerMuted();
  static void MixerMuted(bool muted);
  // Registers an extra sound source; none and duplicates are ignored; it takes the current muted state at once.
  static void AdditionSoundAudio(engine::AudioSource* audio, bool muteInTimeFreeze);
  static void CheckTimeFreezeCheckerManager();
  static void CheckTimeScaleAdditionMixerMuted();

  void Update() override;
  // The keeper and the frozen state it last saw belong to one game: a new runtime starts without them.
  static void RegisterPerGameStatics();

 private:
  using List = std::vector<engine::Ref<engine::AudioSource>>;
  static List& SoundList();
  static List& FreezeList();
  static void MuteList(List& list, bool mute);
  static inline bool preNotMuteTimeFreeze = false;
  static inline engine::Ref<SoundSetting> TimeFreezeChecker;
};
