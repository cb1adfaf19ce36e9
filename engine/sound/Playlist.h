#pragma once
// A named list of songs played one after the other by a playlist controller; with `loop` it starts over after the
// last song, otherwise the controller stops there.
#include <string>
#include <vector>

#include "engine/object/TypeInfo.h"
#include "engine/sound/PlaylistSong.h"

namespace engine {

struct Playlist {
  ENGINE_RECORD(Playlist)
  static void Reflect(TypeInfo& t) {
    t.Field("name", &Playlist::name);
    t.Field("songs", &Playlist::songs);
    t.Field("loop", &Playlist::loop);
  }
  std::string name;
  std::vector<PlaylistSong> songs;
  bool loop = true;
};

}  // namespace engine
