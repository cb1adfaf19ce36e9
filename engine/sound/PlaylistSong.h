#pragma once
// One song of a playlist; its name (the clip's name when empty) is what a trigger asks for.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/object/TypeInfo.h"

namespace engine {

struct PlaylistSong {
  ENGINE_RECORD(PlaylistSong)
  static void Reflect(TypeInfo& t) {
    t.Field("name", &PlaylistSong::name);
    t.Field("clip", &PlaylistSong::clip);
    t.Field("volume", &PlaylistSong::volume);
  }
  std::string name;
  std::shared_ptr<AudioClip> clip;
  float volume = 1;

  const std::string& DisplayName() const {
    static const std::string none;
    return !name.empty() ? name : clip ? clip->name() : none;
  }
};

}  // namespace engine
