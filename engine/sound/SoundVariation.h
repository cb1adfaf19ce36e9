#pragma once
// One recording of a sound group; a play picks one of the group's variations.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/object/TypeInfo.h"

namespace engine {

struct SoundVariation {
  ENGINE_RECORD(SoundVariation)
  static void Reflect(TypeInfo& t) {
    t.Field("clip", &SoundVariation::clip);
    t.Field("volume", &SoundVariation::volume);
    t.Field("pitch", &SoundVariation::pitch);
  }
  std::shared_ptr<AudioClip> clip;
  float volume = 1;
  float pitch = 1;
};

}  // namespace engine
