/*
 * Owns the lists of sources and listeners, the shared volume, the voice ids and the optional sound
 * device. After LateUpdate it advances the sources first and then describes their voices to the
 * device between BeginFrame and EndFrame, so a sound that ended this frame is left out and the
 * device drops it.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OpenAlDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"

namespace engine {

AudioSystem::AudioSystem(Runtime& runtime) : runtime_(runtime) {
  // device_ stays null here and when opening fails; AfterLateUpdate then skips Sync but still
  // advances the sources.
  if (runtime.Options().headless) return;
  std::string error;
  device_ = OpenAlDevice::Open(error);
  if (!device_) Log::Warning("Audio: " + error + "; the game plays without sound");
}

// Defined here because unique_ptr needs the complete OpenAlDevice to delete it, and the header
// only declares that class.
AudioSystem::~AudioSystem() = default;

void AudioSystem::Add(AudioSource* source) {
  Ref<AudioSource> ref(source);
  if (std::find(sources_.begin(), sources_.end(), ref) == sources_.end()) sources_.push_back(ref);
}

void AudioSystem::Remove(AudioSource* source) {
  Ref<AudioSource> ref(source);
  std::erase_if(sources_, [&](const Ref<AudioSource>& r) { return r == ref || !r; });
}

void AudioSystem::AddListener(AudioListener* listener) {
  Ref<AudioListener> ref(listener);
  if (std::find(listeners_.begin(), listeners_.end(), ref) == listeners_.end()) listeners_.push_back(ref);
}

void AudioSystem::RemoveListener(AudioListener* listener) {
  Ref<AudioListener> ref(listener);
  std::erase_if(listeners_, [&](const Ref<AudioListener>& r) { return r == ref || !r; });
}

void AudioSystem::SetListenerVolume(float volume) {
  // A NaN or infinite volume is ignored and the last one stays.
  if (std::isfinite(volume)) listenerVolume_ = Mathf::Clamp01(volume);
}

std::vector<AudioSource*> AudioSystem::Sources() const {
  std::vector<AudioSource*> out;
  for (const auto& r : sources_)
    if (AudioSource* s = r.Get()) out.push_back(s);
  return out;
}

void AudioSystem::AfterLateUpdate() {
  std::erase_if(sources_, [](const Ref<AudioSource>& r) { return !r; });
  const float dt = runtime_.Clock().unscaledDeltaTime;
  for (AudioSource* s : Sources()) s->Advance(dt);
  if (device_) Sync();
}

void AudioSystem::Sync() {
  device_->BeginFrame(runtime_.Clock().unscaledDeltaTime);
  // Dead listeners go first, so front() below is the earliest enabled of those still alive.
  std::erase_if(listeners_, [](const Ref<AudioListener>& r) { return !r; });
  if (!listeners_.empty()) {
    Transform* t = listeners_.front()->transform();
    device_->SetListener(t->position(), t->forward(), t->up(), listenerVolume_);
  } else {
    device_->SetListener(Vector3::Zero(), Vector3::Forward(), Vector3::Up(), listenerVolume_);
  }
  for (AudioSource* s : Sources()) {
    OpenAlDevice::VoiceState v;
    v.gain = s->mute ? 0.0f : Mathf::Clamp01(std::isfinite(s->volume) ? s->volume : 0.0f);
    v.pitch = std::isfinite(s->pitch) ? s->pitch : 1.0f;
    v.paused = s->isPaused();
    // The blend acts as a switch: 0.4 plays as 2D, 0.5 as 3D.
    v.spatial = s->spatialBlend >= 0.5f;
    v.position = s->transform()->position();
    v.minDistance = s->minDistance;
    v.maxDistance = s->maxDistance;
    v.dopplerLevel = s->dopplerLevel;
    if (s->HasMainVoice()) {
      AudioSource::Voice main = s->MainVoice();
      v.id = main.id;
      v.clip = main.clip;
      v.offset = main.position;
      v.loop = main.loop;
      device_->SyncVoice(v);
    }
    // v is reused for the one-shots, so pitch, pause and placement carry over. The source's own
    // gain is kept aside so that the scales do not multiply up from shot to shot: a gain of 0.5
    // with two shots scaled by 0.5 gives 0.25 for both.
    const float baseGain = v.gain;
    for (const AudioSource::Voice& shot : s->OneShots()) {
      v.id = shot.id;
      v.clip = shot.clip;
      v.offset = shot.position;
      v.loop = false;
      v.gain = baseGain * Mathf::Clamp01(shot.volumeScale);
      device_->SyncVoice(v);
    }
  }
  device_->EndFrame();
}

}  // namespace engine
