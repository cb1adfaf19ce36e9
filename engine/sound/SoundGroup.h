#pragma once
// A named sound of the audio manager ("Buy", "TruckSiren"): its variations, volume and pitch, and the distances
// used when it plays in 3D.
#include <string>
#include <vector>

#include "engine/object/TypeInfo.h"
#include "engine/sound/SoundVariation.h"

namespace engine {

struct SoundGroup {
  ENGINE_RECORD(SoundGroup)
  static void Reflect(TypeInfo& t) {
    t.Field("name", &SoundGroup::name);
    t.Field("variations", &SoundGroup::variations);
    t.Field("volume", &SoundGroup::volume);
    t.Field("pitch", &SoundGroup::pitch);
    t.Field("loop", &SoundGroup::loop);
    t.Field("minDistance", &SoundGroup::minDistance);
    t.Field("maxDistance", &SoundGroup::maxDistance);
  }
  std::string name;
  std::vector<SoundVariation> variations;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  float minDistance = 1;
  float maxDistance = 500;
};

}  // namespace engine
