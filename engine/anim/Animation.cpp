/*
 * Plays one clip at a time as a clock: a play call picks the clip and rewinds, and Advance moves
 * the time until the clip loops or ends. The component joins the animator system while enabled,
 * and a null playing clip is what marks it as stopped.
 */
#include "engine/anim/Animation.h"

#include <cmath>

#include "engine/anim/AnimatorSystem.h"
#include "engine/runtime/Runtime.h"

namespace engine {

void Animation::Reflect(TypeInfo& t) {
  t.Field("clip", &Animation::clip);
  t.Field("clips", &Animation::clips);
  t.Field("playAutomatically", &Animation::playAutomatically);
  t.Method("Stop", &Animation::Stop);
}

void Animation::OnEnable() {
  if (Runtime* r = Runtime::TryCurrent()) r->System<AnimatorSystem>().Add(this);
  if (playAutomatically && clip) Play();
}

void Animation::OnDisable() {
  Stop();
  if (Runtime* r = Runtime::TryCurrent()) r->System<AnimatorSystem>().Remove(this);
}

bool Animation::Play() {
  if (!clip) return false;
  playing_ = clip;
  time_ = 0;
  return true;
}

// An unknown name returns false and leaves the clip already playing untouched.
bool Animation::Play(std::string_view name) {
  auto c = GetClip(name);
  if (!c) return false;
  playing_ = c;
  time_ = 0;
  return true;
}

void Animation::Stop() {
  playing_.reset();
  time_ = 0;
}

bool Animation::IsPlaying(std::string_view name) const { return playing_ && playing_->name() == name; }

int Animation::GetClipCount() const { return static_cast<int>(clips.size()); }

std::shared_ptr<AnimationClip> Animation::GetClipAt(int index) const {
  if (index < 0 || index >= GetClipCount()) return nullptr;
  return clips[static_cast<size_t>(index)];
}

// The list is searched before the default clip, so on equal names the list entry wins.
std::shared_ptr<AnimationClip> Animation::GetClip(std::string_view name) const {
  for (const auto& c : clips)
    if (c && c->name() == name) return c;
  if (clip && clip->name() == name) return clip;
  return nullptr;
}

void Animation::Advance(float deltaTime) {
  if (!playing_ || !std::isfinite(deltaTime)) return;
  time_ += deltaTime;
  // Handled apart because fmod by a zero length would give NaN.
  if (playing_->length <= 0) {
    if (!playing_->loop)
      Stop();
    else
      time_ = 0;
    return;
  }
  if (time_ < playing_->length) return;
  // Keeps the overshoot: a 1.5 s clip reaching 1.6 s goes on from 0.1 s.
  if (playing_->loop)
    time_ = std::fmod(time_, static_cast<double>(playing_->length));
  else
    Stop();
}

}  // namespace engine
