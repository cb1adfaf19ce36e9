#pragma once
// The sound and music switches of the settings panels and the static sound facade the whole game plays through.
// The two settings are the audio manager's persisted volumes: sound effects (or music) count as off exactly when a
// volume of 0 is stored; nothing stored is on. Extra audio sources played outside the audio manager follow them from
// three lists (sound, sound that also falls silent while game time is frozen, music). A hidden keeper object, kept
// across scenes, re-applies the stored states when a scene brings a new audio manager and watches the frozen state.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/sound/AudioManager.h"
#include "engine/ui/Toggle.h"

class SoundSetting : public engine::Behaviour {
  ENGINE_TYPE(SoundSetting, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  using List = std::vector<engine::Ref<engine::AudioSource>>;

  engine::Ref<engine::Toggle> music;
  engine::Ref<engine::Toggle> sound;
  engine::Ref<engine::AudioManager> audioManager;

  // ---- the facade ----
  static void PlaySound(std::string_view sType);
  // The second argument is the play's volume factor; the source of the variation that plays, or none.
  static engine::AudioSource* PlaySoundWithReturn(std::string_view sType, float pitch);
  static void StopSound(std::string_view sType);
  static void FadeOutAllOfSound(std::string_view sType, float fadeTime);
  static void PlayMusic(std::string_view playlistName, float delayTime, bool ignoreTimeScale);
  static void PauseMusic() { engine::AudioManager::PauseAllPlaylists(); }
  static void ResumeMusic() { engine::AudioManager::UnpauseAllPlaylists(); }
  static void StopMusic() { engine::AudioManager::StopAllPlaylists(); }
  static bool MixerMuted();
  static void MixerMuted(bool muted);
  static bool MusicMuted();
  static void MusicMuted(bool muted);
  static bool IsTimeFreeze();
  // Registers extra sources; none and duplicates are ignored, destroyed entries pruned. One source takes the
  // current state without being paused; a list is muted or unmuted (paused or resumed) as a whole.
  static void AdditionSoundAudio(engine::AudioSource* audio, bool muteInTimeFreeze);
  static void AdditionSoundAudio(const std::vector<engine::AudioSource*>& audios, bool muteInTimeFreeze);
  static void AdditionMusicAudio(engine::AudioSource* audio);
  static void AdditionMusicAudio(const std::vector<engine::AudioSource*>& audios);
  static void CheckTimeFreezeCheckerManager();
  static void CheckTimeScaleAdditionMixerMuted();
  // Starts the playlist unless the scene's playlist controller already plays that very one.
  static void StartPlaylist(std::string_view playlistName);
  // Forgets the lists and the keeper: every runtime starts without them.
  static void ResetStatics();

  // ---- the switches ----
  void Init();
  void OnSound(bool ison) { MixerMuted(!ison); }
  void OnMusic(bool ison) { MusicMuted(!ison); }
  void OnSetting();
  void OnCloseSetting();
  void FreshStaticList();
  void CheckAudioManager();

  void Start() override { Init(); }
  void Update() override;
  // The keeper and the frozen state it last saw belong to one game: a new runtime starts without them.
  static void RegisterPerGameStatics();

  List viewAdditionSoundList, viewAdditionSoundMuteInTimeFreezeList, viewAdditionMusicList;

 private:
  static List& SoundList();
  static List& FreezeList();
  static List& MusicList();
  static void MuteList(const List& list, bool mute);
  static void AddOne(List& list, engine::AudioSource* audio, bool muted);
  static void AddMany(List& list, const std::vector<engine::AudioSource*>& audios, bool muted);
  static inline bool preNotMuteTimeFreeze = false;
  static inline engine::Ref<SoundSetting> TimeFreezeChecker;
  bool hasInit = false;
  bool isSettingOpen = false;
};
