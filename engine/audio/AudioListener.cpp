/*
 * Connects listener components to the current runtime's audio system, which holds the list of
 * enabled listeners and the one shared volume. With no current runtime the volume reads as 1 and
 * changes are dropped.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/runtime/Runtime.h"

namespace engine {

float AudioListener::volume() {
  Runtime* r = Runtime::TryCurrent();
  return r ? r->System<AudioSystem>().ListenerVolume() : 1.0f;
}

void AudioListener::SetVolume(float volume) {
  if (Runtime* r = Runtime::TryCurrent()) r->System<AudioSystem>().SetListenerVolume(volume);
}

void AudioListener::OnEnable() {
  if (Runtime* r = Runtime::TryCurrent()) r->System<AudioSystem>().AddListener(this);
}

void AudioListener::OnDisable() {
  if (Runtime* r = Runtime::TryCurrent()) r->System<AudioSystem>().RemoveListener(this);
}

}  // namespace engine
