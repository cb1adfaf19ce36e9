#include "hud/panels/SoundSetting.h"

#include <algorithm>

#include "core/hub/TimeManager.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Preferences.h"
#include "engine/runtime/Runtime.h"

SoundSetting::List& SoundSetting::SoundList() {
  static List list;
  return list;
}

SoundSetting::List& SoundSetting::FreezeList() {
  static List list;
  return list;
}

void SoundSetting::RegisterPerGameStatics() {
  engine::Runtime::AddPerGameStatic(preNotMuteTimeFreeze, false);
  engine::Runtime::AddPerGameStatic(TimeFreezeChecker, engine::Ref<SoundSetting>());
}

bool SoundSetting::IsTimeFreeze() { return TimeManager::IsTimeFreeze(); }

bool SoundSetting::MixerMuted() {
  return engine::Preferences::HasKey(kMixerVolumeKey) && engine::Preferences::GetFloat(kMixerVolumeKey, 1) == 0;
}

void SoundSetting::MixerMuted(bool muted) {
  engine::Preferences::SetFloat(kMixerVolumeKey, muted ? 0.0f : 1.0f);
  engine::AudioManager::SetMasterVolume(muted ? 0.0f : 1.0f);
  MuteList(SoundList(), muted);
  // Time frozen keeps the freeze list silent until it runs again.
  if (muted || !IsTimeFreeze()) MuteList(FreezeList(), muted);
}

void SoundSetting::MuteList(List& list, bool mute) {
  for (auto& ref : list) {
    engine::AudioSource* s = ref.Get();
    if (!s || s->mute == mute) continue;
    s->mute = mute;
    if (mute && s->isPlaying())
      s->Pause();
    else if (!mute && !s->isPlaying())
      s->UnPause();
  }
}

void SoundSetting::CheckTimeFreezeCheckerManager() {
  if (TimeFreezeChecker) return;
  engine::GameObject* keeper = engine::GameObject::Create("SoundsTimeFreezeChecker");
  engine::DontDestroyOnLoad(keeper);
  TimeFreezeChecker = engine::Ref<SoundSetting>(keeper->AddComponent<SoundSetting>());
}

void SoundSetting::AdditionSoundAudio(engine::AudioSource* audio, bool muteInTimeFreeze) {
  CheckTimeFreezeCheckerManager();
  List& list = muteInTimeFreeze ? FreezeList() : SoundList();
  std::erase_if(list, [](const engine::Ref<engine::AudioSource>& s) { return !s; });
  if (!audio) return;
  engine::Ref<engine::AudioSource> ref(audio);
  if (std::find(list.begin(), list.end(), ref) != list.end()) return;
  list.push_back(ref);
  audio->mute = MixerMuted() || (muteInTimeFreeze && IsTimeFreeze());
}

void SoundSetting::CheckTimeScaleAdditionMixerMuted() {
  const bool frozen = IsTimeFreeze();
  if (frozen == preNotMuteTimeFreeze) return;
  preNotMuteTimeFreeze = frozen;
  MuteList(FreezeList(), frozen || MixerMuted());
}

void SoundSetting::Update() {
  if (TimeFreezeChecker.Get() == this) CheckTimeScaleAdditionMixerMuted();
}
