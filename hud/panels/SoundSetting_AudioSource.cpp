/*
 * Hands audio sources to the music or the sound list of SoundSetting, as isMusicList decides.
 * Start passes the authored items in a single call, while the scan run from Update passes child
 * sources one by one. Reset fills items from the hierarchy, so it changes what is registered only
 * if it runs before Start.
 */
#include "hud/panels/SoundSetting_AudioSource.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "hud/panels/SoundSetting.h"

void SoundSetting_AudioSource::Reflect(engine::TypeInfo& t) {
  t.Field("isMusicList", &SoundSetting_AudioSource::isMusicList)
      .Field("muteInTimeFreeze", &SoundSetting_AudioSource::muteInTimeFreeze)
      .Field("items", &SoundSetting_AudioSource::items)
      .Field("autoDetectSelfChild", &SoundSetting_AudioSource::autoDetectSelfChild);
}

void SoundSetting_AudioSource::Reset() {
  // Emptied first, so a repeated Reset rebuilds the list instead of entering each source twice.
  items.clear();
  for (engine::AudioSource* s : gameObject()->GetComponentsInChildren<engine::AudioSource>(true)) items.emplace_back(s);
}

void SoundSetting_AudioSource::Start() {
  std::vector<engine::AudioSource*> sources;
  for (const auto& s : items) sources.push_back(s.Get());
  if (isMusicList)
    SoundSetting::AdditionMusicAudio(sources);
  else
    SoundSetting::AdditionSoundAudio(sources, muteInTimeFreeze);
}

void SoundSetting_AudioSource::DetectSelfChildAudioSource() {
  if (!autoDetectSelfChild) return;
  engine::Transform* self = transform();
  const int count = self->childCount();
  if (static_cast<int>(childTransforms.size()) == count) return;
  for (int i = 0; i < count; ++i) {
    engine::Transform* child = self->GetChild(i);
    const bool listed = std::any_of(childTransforms.begin(), childTransforms.end(),
                                    [child](const engine::Ref<engine::Transform>& c) { return c.Get() == child; });
    if (listed) continue;
    // Only the direct child itself is asked, so a source deeper in the hierarchy is not picked up
    // here, unlike in Reset.
    auto* source = child->gameObject()->GetComponent<engine::AudioSource>();
    if (!source) continue;
    if (isMusicList)
      SoundSetting::AdditionMusicAudio(source);
    else
      SoundSetting::AdditionSoundAudio(source, muteInTimeFreeze);
  }
}
