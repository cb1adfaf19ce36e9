/*
 * Registers the audio components and the clip loader for .wav and .ogg files, after the scene
 * library; repeated or concurrent calls still do the work once.
 */
#include "engine/audio/AudioLibrary.h"

#include <mutex>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/TypeInfo.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLibrary.h"

namespace engine {

void RegisterAudioLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterSceneLibrary();
    RegisterType<AudioListener>();
    RegisterType<AudioSource>();
    Resources::RegisterLoader<AudioClip>("AudioClip", {".wav", ".ogg"}, &LoadAudioClipAsset);
  });
}

}  // namespace engine
