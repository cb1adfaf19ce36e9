/*
 * Registers the video player's type once per process; a once flag makes simultaneous first callers
 * wait until the registration is done.
 */
#include "engine/video/VideoLibrary.h"

#include <mutex>

#include "engine/audio/AudioLibrary.h"
#include "engine/object/TypeInfo.h"
#include "engine/render/RenderLibrary.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

void RegisterVideoLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterRenderLibrary();
    RegisterAudioLibrary();
    RegisterType<VideoPlayer>();
  });
}

}  // namespace engine
