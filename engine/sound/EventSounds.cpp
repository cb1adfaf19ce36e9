/*
 * Turns two UI messages into 2D plays through the manager's static PlaySound. Reflect lists both
 * handlers under their message names, so those strings and the method names need to stay in step.
 */
#include "engine/sound/EventSounds.h"

#include "engine/sound/AudioManager.h"

namespace engine {

void EventSounds::Reflect(TypeInfo& t) {
  t.Field("showSoundGroup", &EventSounds::showSoundGroup);
  t.Field("hideSoundGroup", &EventSounds::hideSoundGroup);
  t.Field("volume", &EventSounds::volume);
  t.Method("MORVAUIShow", &EventSounds::MORVAUIShow);
  t.Method("MORVAUIHide", &EventSounds::MORVAUIHide);
}

void EventSounds::MORVAUIShow() {
  if (!showSoundGroup.empty()) AudioManager::PlaySound(showSoundGroup, volume);
}

void EventSounds::MORVAUIHide() {
  if (!hideSoundGroup.empty()) AudioManager::PlaySound(hideSoundGroup, volume);
}

}  // namespace engine
