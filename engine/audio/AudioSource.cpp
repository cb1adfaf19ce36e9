/*
 * Keeps the playback state of one source: a main clip, plus one-shots that run beside it under the
 * same pause flag and pitch. Play and PlayOneShot only set up state; Advance then moves the
 * positions and drops what has ended, and the audio system reads the result through MainVoice and
 * OneShots.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/runtime/Runtime.h"

namespace engine {

void AudioSource::Reflect(TypeInfo& t) {
  t.Field("clip", &AudioSource::clip);
  t.Field("playOnAwake", &AudioSource::playOnAwake);
  t.Field("loop", &AudioSource::loop);
  t.Field("mute", &AudioSource::mute);
  t.Field("volume", &AudioSource::volume);
  t.Field("pitch", &AudioSource::pitch);
  t.Field("spatialBlend", &AudioSource::spatialBlend);
  t.Field("minDistance", &AudioSource::minDistance);
  t.Field("maxDistance", &AudioSource::maxDistance);
  t.Field("dopplerLevel", &AudioSource::dopplerLevel);
  t.Method("Play", &AudioSource::Play);
  t.Method("Stop", &AudioSource::Stop);
  t.Method("Pause", &AudioSource::Pause);
  t.Method("UnPause", &AudioSource::UnPause);
}

static uint64_t NextVoiceId() {
  Runtime* r = Runtime::TryCurrent();
  return r ? r->System<AudioSystem>().NewVoiceId() : 0;
}

void AudioSource::Play() {
  // A source that is off, or has no sound to play, stays silent.
  if (!isActiveAndEnabled() || !clip || clip->samples() == 0) {
    playing_ = false;
    return;
  }
  playing_ = true;
  paused_ = false;
  fresh_ = true;
  position_ = 0;
  // A restart takes a new id, so a device that matches voices by id starts a new sound instead of
  // carrying on with the old one.
  mainId_ = NextVoiceId();
}

// Leaves a pause in place: a one-shot added to a paused source waits for UnPause or Play.
void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  if (!isActiveAndEnabled() || !oneShot || oneShot->samples() == 0) return;
  Voice v;
  v.id = NextVoiceId();
  v.clip = std::move(oneShot);
  v.volumeScale = std::isfinite(volumeScale) ? volumeScale : 1.0f;
  oneShots_.push_back(std::move(v));
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  position_ = 0;
  oneShots_.clear();
}

void AudioSource::Pause() {
  // With nothing playing the flag is not set, so a sound started later does not begin paused.
  if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

bool AudioSource::isPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }

void AudioSource::SetTime(float seconds) {
  if (!std::isfinite(seconds) || !clip) return;
  position_ = std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(clip->length()));
}

void AudioSource::OnEnable() {
  if (Runtime* r = Runtime::TryCurrent()) r->System<AudioSystem>().Add(this);
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  Stop();
  if (Runtime* r = Runtime::TryCurrent()) r->System<AudioSystem>().Remove(this);
}

AudioSource::Voice AudioSource::MainVoice() const {
  Voice v;
  v.id = mainId_;
  v.clip = clip;
  v.position = position_;
  v.loop = loop;
  v.fresh = fresh_;
  return v;
}

bool AudioSource::AdvanceVoice(Voice& v, double step) {
  // The first advance after a start leaves the position alone, so the voice is described once from
  // where it starts.
  if (v.fresh) {
    v.fresh = false;
    return true;
  }
  const double length = v.clip ? v.clip->length() : 0.0;
  if (length <= 0) return false;
  v.position += step;
  if (v.position < length) return true;
  if (!v.loop) return false;
  // Keeps the overshoot so that loops stay in time: with length 2, position 1.9 and step 0.3 give
  // 2.2, which wraps to 0.2.
  v.position = std::fmod(v.position, length);
  return true;
}

void AudioSource::Advance(float seconds) {
  if (paused_) return;
  // A zero, negative or non-finite pitch gives a step of 0, so voices hold their place.
  const double step = std::isfinite(pitch) && pitch > 0 && std::isfinite(seconds) ? seconds * pitch : 0.0;
  if (playing_) {
    // The clip may have been swapped while playing; it goes on with the new one, like the usual engine's source.
    Voice v = MainVoice();
    if (!AdvanceVoice(v, step)) {
      playing_ = false;
      position_ = 0;
    } else {
      position_ = v.position;
      fresh_ = false;
    }
  }
  // Runs backwards, so erasing an entry does not shift the ones still to be visited.
  for (size_t i = oneShots_.size(); i-- > 0;)
    if (!AdvanceVoice(oneShots_[i], step)) oneShots_.erase(oneShots_.begin() + static_cast<long>(i));
}

}  // namespace engine
