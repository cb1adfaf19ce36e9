/*
 * Mirrors the described voices into OpenAL: one AL source per voice id and one AL buffer per clip,
 * both made on first use. A frame runs as BeginFrame, which clears the seen marks, then
 * SetListener and a SyncVoice per voice, then EndFrame, which deletes the sources left unmarked.
 * The velocity for Doppler comes from the position remembered from the previous sync.
 */
#include "engine/audio/OpenAlDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

std::unique_ptr<OpenAlDevice> OpenAlDevice::Open(std::string& error) {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    error = "no audio output device";
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  // Either failure must undo what was opened so far, as no OpenAlDevice exists yet whose
  // destructor could do it.
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    error = "cannot create an OpenAL context";
    return nullptr;
  }
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);  // gain = min distance / distance, like a logarithmic roll-off
  std::unique_ptr<OpenAlDevice> d(new OpenAlDevice());
  d->device_ = device;
  d->context_ = context;
  return d;
}

OpenAlDevice::~OpenAlDevice() {
  // Sources go before buffers, because OpenAL refuses to delete a buffer still attached to a
  // source; the context must stay current until both are gone.
  for (auto& [id, s] : sources_) {
    alSourceStop(s.name);
    alDeleteSources(1, &s.name);
  }
  for (auto& [clip, b] : buffers_) alDeleteBuffers(1, &b.name);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(static_cast<ALCcontext*>(context_));
  alcCloseDevice(static_cast<ALCdevice*>(device_));
}

void OpenAlDevice::BeginFrame(float deltaSeconds) {
  dt_ = deltaSeconds;
  for (auto& [id, s] : sources_) s.seen = false;
}

void OpenAlDevice::SetListener(const Vector3& p, const Vector3& forward, const Vector3& up, float gain) {
  // OpenAL is right-handed with -z forward; the engine's z points forward, so z flips.
  alListener3f(AL_POSITION, p.x, p.y, -p.z);
  const ALfloat orientation[6] = {forward.x, forward.y, -forward.z, up.x, up.y, -up.z};
  alListenerfv(AL_ORIENTATION, orientation);
  alListenerf(AL_GAIN, gain);
}

unsigned OpenAlDevice::BufferFor(const std::shared_ptr<AudioClip>& clip) {
  Buffer& b = buffers_[clip.get()];
  // The map is keyed by address, and a new clip can land where a freed one was. The expired check
  // catches that case and fills the buffer again, under the same name.
  if (b.name != 0 && b.version == clip->Version() && !b.clip.expired()) return b.name;
  if (b.name == 0) alGenBuffers(1, &b.name);
  const int channels = clip->channels();
  std::vector<int16_t> data = clip->Data();
  ALenum format = AL_FORMAT_MONO16;
  if (channels == 2) {
    format = AL_FORMAT_STEREO16;
  } else if (channels > 2) {
    // More than stereo: mixed down to mono, which every OpenAL has.
    std::vector<int16_t> mono(data.size() / static_cast<size_t>(channels));
    for (size_t f = 0; f < mono.size(); ++f) {
      // Averaging keeps the result in 16-bit range: a frame of 300, 600 and 0 becomes 300.
      int sum = 0;
      for (int c = 0; c < channels; ++c) sum += data[f * static_cast<size_t>(channels) + static_cast<size_t>(c)];
      mono[f] = static_cast<int16_t>(sum / channels);
    }
    data.swap(mono);
  }
  alBufferData(b.name, format, data.data(), static_cast<ALsizei>(data.size() * sizeof(int16_t)), clip->frequency());
  b.clip = clip;
  b.version = clip->Version();
  return b.name;
}

void OpenAlDevice::SyncVoice(const VoiceState& v) {
  if (!v.clip) return;
  auto [it, isNew] = sources_.try_emplace(v.id);
  Source& s = it->second;
  s.seen = true;
  if (isNew) alGenSources(1, &s.name);
  // Buffer and offset are set when a voice starts or its clip is swapped; from then on OpenAL
  // moves through the sound by itself.
  if (isNew || s.clip != v.clip.get()) {
    alSourceStop(s.name);
    alSourcei(s.name, AL_BUFFER, static_cast<ALint>(BufferFor(v.clip)));
    s.clip = v.clip.get();
    alSourcef(s.name, AL_SEC_OFFSET, static_cast<ALfloat>(v.offset));
    alSourcePlay(s.name);
    // Starting from the current position makes the first velocity zero instead of a jump from the
    // origin.
    s.lastPosition = v.position;
  }
  alSourcef(s.name, AL_GAIN, v.gain);
  // OpenAL accepts only positive pitch values, so zero and negative ones become 0.01.
  alSourcef(s.name, AL_PITCH, v.pitch > 0.01f ? v.pitch : 0.01f);
  alSourcei(s.name, AL_LOOPING, v.loop ? AL_TRUE : AL_FALSE);
  if (v.spatial) {
    // Moving 1 unit in 0.02 seconds gives a speed of 50, scaled by the Doppler level; a frame of
    // no length gives zero instead of a division by zero.
    Vector3 velocity = dt_ > 0 ? (v.position - s.lastPosition) / dt_ * v.dopplerLevel : Vector3::Zero();
    alSourcei(s.name, AL_SOURCE_RELATIVE, AL_FALSE);
    alSource3f(s.name, AL_POSITION, v.position.x, v.position.y, -v.position.z);
    alSource3f(s.name, AL_VELOCITY, velocity.x, velocity.y, -velocity.z);
    alSourcef(s.name, AL_REFERENCE_DISTANCE, v.minDistance > 0 ? v.minDistance : 0.01f);
    alSourcef(s.name, AL_MAX_DISTANCE, v.maxDistance > v.minDistance ? v.maxDistance : v.minDistance);
  } else {
    // Placed relative to the listener at distance zero, so a 2D sound does not fade or shift as
    // the listener moves.
    alSourcei(s.name, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(s.name, AL_POSITION, 0, 0, 0);
    alSource3f(s.name, AL_VELOCITY, 0, 0, 0);
  }
  s.lastPosition = v.position;
  // Acts on changes alone, since alSourcePlay on a source that is already playing would restart
  // it. A voice that is new and paused was started above and is paused here.
  if (v.paused != s.paused) {
    if (v.paused)
      alSourcePause(s.name);
    else
      alSourcePlay(s.name);
    s.paused = v.paused;
  }
}

void OpenAlDevice::EndFrame() {
  for (auto it = sources_.begin(); it != sources_.end();) {
    if (it->second.seen) {
      ++it;
      continue;
    }
    alSourceStop(it->second.name);
    alDeleteSources(1, &it->second.name);
    it = sources_.erase(it);
  }
  // Runs after the sources are dropped, so the buffers of voices that just ended are no longer
  // attached and can be deleted.
  for (auto it = buffers_.begin(); it != buffers_.end();) {
    if (!it->second.clip.expired()) {
      ++it;
      continue;
    }
    alDeleteBuffers(1, &it->second.name);
    it = buffers_.erase(it);
  }
}

}  // namespace engine
