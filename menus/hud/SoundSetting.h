#pragma once
// The sound settings; for now what the level calls: resuming the paused music.
#include "engine/sound/AudioManager.h"

class SoundSetting {
 public:
  static void ResumeMusic() { engine::AudioManager::UnpauseAllPlaylists(); }
};
