/*
 * Plays sounds and playlists by name and keeps extra audio sources in step with the stored sound
 * and music settings. The setters write the stored volume first and then mute or unmute the static
 * lists; sources joining a list take the state of that moment. Update polls for a changed frozen
 * state and for a new audio manager, on the keeper as on any other instance. The toggles on a
 * settings panel only call the same setters.
 */
#include "hud/panels/SoundSetting.h"

#include <algorithm>

#include "core/hub/TimeManager.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/sound/PersistentAudioSettings.h"
#include "engine/sound/PlaylistController.h"
#include "engine/tween/Tween.h"
#include "ui/widget/UITween.h"

void SoundSetting::Reflect(engine::TypeInfo& t) {
  t.Field("music", &SoundSetting::music).Field("sound", &SoundSetting::sound);
  t.Method("OnSound", &SoundSetting::OnSound)
      .Method("OnMusic", &SoundSetting::OnMusic)
      .Method("OnSetting", &SoundSetting::OnSetting)
      .Method("OnCloseSetting", &SoundSetting::OnCloseSetting)
      .Method("FreshStaticList", &SoundSetting::FreshStaticList)
      .Method("CheckAudioManager", &SoundSetting::CheckAudioManager);
}

// The three lists are function-local statics, built on first use, so a source can be registered
// before any SoundSetting exists.
SoundSetting::List& SoundSetting::SoundList() {
  static List list;
  return list;
}

SoundSetting::List& SoundSetting::FreezeList() {
  static List list;
  return list;
}

SoundSetting::List& SoundSetting::MusicList() {
  static List list;
  return list;
}

// Only the references are dropped; neither the sources nor the keeper object is destroyed here.
void SoundSetting::ResetStatics() {
  SoundList().clear();
  FreezeList().clear();
  MusicList().clear();
  preNotMuteTimeFreeze = false;
  TimeFreezeChecker = nullptr;
}

// A runtime started inside another (tests, tools) keeps the outer game's keeper and freeze state apart from its own.
void SoundSetting::RegisterPerGameStatics() {
  engine::Runtime::AddPerGameStatic(preNotMuteTimeFreeze, false);
  engine::Runtime::AddPerGameStatic(TimeFreezeChecker, engine::Ref<SoundSetting>());
}

void SoundSetting::PlaySound(std::string_view sType) {
  if (!sType.empty()) engine::AudioManager::PlaySound(sType, 1);
}

engine::AudioSource* SoundSetting::PlaySoundWithReturn(std::string_view sType, float pitch) {
  if (sType.empty()) return nullptr;
  return engine::AudioManager::PlaySound(sType, pitch);
}

void SoundSetting::StopSound(std::string_view sType) {
  if (!sType.empty()) engine::AudioManager::StopAllOfSound(sType);
}

void SoundSetting::FadeOutAllOfSound(std::string_view sType, float fadeTime) {
  if (!sType.empty()) engine::AudioManager::FadeOutAllOfSound(sType, fadeTime);
}

// Without a controller of the expected name, the first existing one is asked instead. A playlist
// of the same name that is not in the Playing state is started again.
void SoundSetting::StartPlaylist(std::string_view playlistName) {
  engine::PlaylistController* controller = engine::PlaylistController::ControllerByName("PlaylistController");
  if (!controller) {
    auto all = engine::PlaylistController::Instances();
    if (!all.empty()) controller = all.front();
  }
  if (controller && controller->State() == engine::PlaylistState::Playing &&
      controller->PlaylistName() == playlistName)
    return;
  engine::AudioManager::StartPlaylist(playlistName);
}

void SoundSetting::PlayMusic(std::string_view playlistName, float delayTime, bool ignoreTimeScale) {
  if (playlistName.empty()) return;
  if (delayTime <= 0) {
    StartPlaylist(playlistName);
    return;
  }
  // The name is copied into the call because the caller's string may be gone when the delay ends.
  engine::Tween::DelayedCall(delayTime, [name = std::string(playlistName)] { StartPlaylist(name); }, ignoreTimeScale);
}

bool SoundSetting::MixerMuted() {
  auto v = engine::PersistentAudioSettings::MixerVolume();
  return v && *v == 0;
}

bool SoundSetting::MusicMuted() {
  auto v = engine::PersistentAudioSettings::MusicVolume();
  return v && *v == 0;
}

bool SoundSetting::IsTimeFreeze() { return TimeManager::IsTimeFreeze(); }

// Only 0 or 1 is ever stored from here, so a stored volume of 0.5 becomes 1 when sound is switched
// on.
void SoundSetting::MixerMuted(bool muted) {
  engine::PersistentAudioSettings::SetMixerVolume(muted ? 0.0f : 1.0f);
  MuteList(SoundList(), muted);
  // Time frozen keeps the freeze list silent until it runs again.
  if (muted || !IsTimeFreeze()) MuteList(FreezeList(), muted);
}

void SoundSetting::MusicMuted(bool muted) {
  engine::PersistentAudioSettings::SetMusicVolume(muted ? 0.0f : 1.0f);
  // The list follows the value read back from the settings, so the volume must be stored before
  // this line.
  MuteList(MusicList(), MusicMuted());
  if (muted)
    engine::AudioManager::PauseAllPlaylists();
  else
    engine::AudioManager::UnpauseAllPlaylists();
}

void SoundSetting::MuteList(const List& list, bool mute) {
  for (const auto& ref : list) {
    engine::AudioSource* s = ref.Get();
    // A source already in the wanted state is skipped, so a repeated call neither pauses nor
    // resumes it again.
    if (!s || s->mute == mute) continue;
    s->mute = mute;
    if (mute && s->isPlaying())
      s->Pause();
    else if (!mute && !s->isPlaying())
      s->UnPause();
  }
}

// Destroyed entries are pruned even when no source is given. A source already listed keeps its
// mute state, and a new one is only muted, so it goes on playing silently and needs no resuming
// later.
void SoundSetting::AddOne(List& list, engine::AudioSource* audio, bool muted) {
  std::erase_if(list, [](const engine::Ref<engine::AudioSource>& s) { return !s; });
  if (!audio) return;
  engine::Ref<engine::AudioSource> ref(audio);
  if (std::find(list.begin(), list.end(), ref) != list.end()) return;
  list.push_back(ref);
  audio->mute = muted;
}

// Sources already listed take the state too, but the rest of the list is not touched. If the list
// holds A and C and the call gives A and B, B is appended and only A and B go through MuteList.
void SoundSetting::AddMany(List& list, const std::vector<engine::AudioSource*>& audios, bool muted) {
  std::erase_if(list, [](const engine::Ref<engine::AudioSource>& s) { return !s; });
  List given;
  for (engine::AudioSource* audio : audios) {
    if (!audio) continue;
    engine::Ref<engine::AudioSource> ref(audio);
    given.push_back(ref);
    if (std::find(list.begin(), list.end(), ref) == list.end()) list.push_back(ref);
  }
  MuteList(given, muted);
}

// The keeper is made here if needed, since a source in the freeze list depends on some instance's
// Update noticing when time stops or runs again.
void SoundSetting::AdditionSoundAudio(engine::AudioSource* audio, bool muteInTimeFreeze) {
  CheckTimeFreezeCheckerManager();
  // A source joining the freeze list while time stands still is silent at once, like the rest of that list.
  AddOne(muteInTimeFreeze ? FreezeList() : SoundList(), audio, MixerMuted() || (muteInTimeFreeze && IsTimeFreeze()));
}

void SoundSetting::AdditionSoundAudio(const std::vector<engine::AudioSource*>& audios, bool muteInTimeFreeze) {
  CheckTimeFreezeCheckerManager();
  AddMany(muteInTimeFreeze ? FreezeList() : SoundList(), audios,
          MixerMuted() || (muteInTimeFreeze && IsTimeFreeze()));
}

void SoundSetting::AdditionMusicAudio(engine::AudioSource* audio) { AddOne(MusicList(), audio, MusicMuted()); }

void SoundSetting::AdditionMusicAudio(const std::vector<engine::AudioSource*>& audios) {
  AddMany(MusicList(), audios, MusicMuted());
}

// The keeper is a SoundSetting without toggles set, so its Init attaches no listeners. Its own
// call back into this method finds the reference set and returns.
void SoundSetting::CheckTimeFreezeCheckerManager() {
  if (TimeFreezeChecker) return;
  engine::GameObject* keeper = engine::GameObject::Create("SoundsTimeFreezeChecker");
  engine::DontDestroyOnLoad(keeper);
  TimeFreezeChecker = engine::Ref<SoundSetting>(keeper->AddComponent<SoundSetting>());
}

// Acts only on a change against the last state taken up. If time freezes while sound is off, the
// remembered state stays false; once sound is on again, the next call sees true against false,
// remembers it and keeps the list muted until time runs.
void SoundSetting::CheckTimeScaleAdditionMixerMuted() {
  const bool frozen = IsTimeFreeze();
  // While sound effects are off the freeze list stays muted; the change is taken up once they are on again.
  if (frozen == preNotMuteTimeFreeze || MixerMuted()) return;
  preNotMuteTimeFreeze = frozen;
  MuteList(FreezeList(), frozen);
}

// The guard keeps a second call from attaching the toggle listeners twice, which would run each
// change twice.
void SoundSetting::Init() {
  if (hasInit) return;
  CheckTimeFreezeCheckerManager();
  hasInit = true;
  engine::Ref<SoundSetting> self(this);
  // The state first, so that this instance's listener does not fire for it.
  if (sound) {
    sound->SetIsOn(!MixerMuted());
    sound->onValueChanged.AddListener([self](bool on) {
      if (self) self->OnSound(on);
    });
  }
  if (music) {
    music->SetIsOn(!MusicMuted());
    music->onValueChanged.AddListener([self](bool on) {
      if (self) self->OnMusic(on);
    });
  }
  FreshStaticList();
}

// Acts as a toggle: a second call while open closes the panel. OnCloseSetting resets the flag
// itself, so closing by either way lets the next call open it.
void SoundSetting::OnSetting() {
  if (isSettingOpen) {
    OnCloseSetting();
    return;
  }
  isSettingOpen = true;
  UITween::ShowTween("Setting", true);
}

void SoundSetting::OnCloseSetting() {
  isSettingOpen = false;
  UITween::HideTween("Setting", true);
}

// These are copies, so sources registered later do not show up until the next call.
void SoundSetting::FreshStaticList() {
  viewAdditionSoundList = SoundList();
  viewAdditionSoundMuteInTimeFreezeList = FreezeList();
  viewAdditionMusicList = MusicList();
}

// Does its work only while the reference is empty, so the stored states are applied once per
// manager found, not on each update. While no manager exists it simply tries again next time.
void SoundSetting::CheckAudioManager() {
  if (audioManager) return;
  audioManager = engine::AudioManager::Instance();
  if (!audioManager) return;
  // A new scene's manager starts from the stored states.
  MusicMuted(MusicMuted());
  MixerMuted(MixerMuted());
}

// The last frozen state is shared by all instances, so when several update in one frame, the first
// takes up the change and the others find nothing to do.
void SoundSetting::Update() {
  CheckTimeScaleAdditionMixerMuted();
  CheckAudioManager();
}
