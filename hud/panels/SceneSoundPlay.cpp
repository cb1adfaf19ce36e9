/*
 * Ties one named sound group to the component's life through SoundSetting, which ignores an empty
 * name.
 */
#include "hud/panels/SceneSoundPlay.h"

#include "hud/panels/SoundSetting.h"

void SceneSoundPlay::Reflect(engine::TypeInfo& t) { t.Field("soundName", &SceneSoundPlay::soundName); }

void SceneSoundPlay::Start() { SoundSetting::PlaySound(soundName); }

void SceneSoundPlay::OnDisable() { SoundSetting::StopSound(soundName); }
