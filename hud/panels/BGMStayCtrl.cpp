/*
 * Hands MusicName to SoundSetting when the delayed call from Start arrives.
 */
#include "hud/panels/BGMStayCtrl.h"

#include "hud/panels/SoundSetting.h"

void BGMStayCtrl::Reflect(engine::TypeInfo& t) {
  t.Field("MusicName", &BGMStayCtrl::MusicName);
  t.Method("PlayBGM", &BGMStayCtrl::PlayBGM);
}

void BGMStayCtrl::PlayBGM() { SoundSetting::StartPlaylist(MusicName); }
