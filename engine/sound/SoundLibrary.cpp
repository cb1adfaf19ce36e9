/*
 * Registers the audio library and then three sound types with the type system, once per process
 * however many callers or threads arrive.
 */
#include "engine/sound/SoundLibrary.h"

#include <mutex>

#include "engine/audio/AudioLibrary.h"
#include "engine/object/TypeInfo.h"
#include "engine/sound/AudioManager.h"
#include "engine/sound/EventSounds.h"
#include "engine/sound/PlaylistController.h"

namespace engine {

void RegisterSoundLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterAudioLibrary();
    RegisterType<AudioManager>();
    RegisterType<EventSounds>();
    RegisterType<PlaylistController>();
  });
}

}  // namespace engine
