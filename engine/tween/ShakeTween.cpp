/*
 * Moves a transform along a jagged path of random offsets that shrinks back to where it stood.
 * Startup records the origin and draws the whole path once, and Render only interpolates along it,
 * so a given instant gives the same offset however often or in whichever direction it is rendered.
 * Without points, or once the transform is gone, Render does nothing.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }
}  // namespace

ShakeTween::ShakeTween(Transform* transform, Channel channel, float duration, Vector3 strength, int vibrato,
                       float randomness, bool snapping)
    : transform_(transform),
      channel_(channel),
      strength_(Finite(strength.x, 0), Finite(strength.y, 0), Finite(strength.z, 0)),
      vibrato_(std::max(vibrato, 1)),
      randomness_(std::clamp(Finite(randomness, 0), 0.0f, 180.0f)),
      snapping_(snapping) {
  SetDuration(duration);
  UseEase(Ease::Linear);
}

void ShakeTween::Startup() {
  if (Transform* t = transform_.Get()) {
    origin_ = t->localPosition();
    originRotation_ = t->localRotation();
  }
  TweenManager* manager = TweenManager::Current();
  RandomGenerator fallback(0);
  RandomGenerator& random = manager ? manager->ShakeRandom() : fallback;

  // Vibrato 10 over 0.5 seconds gives 5 points fading 1, 0.8, 0.6, 0.4, 0.2, plus the closing
  // zero; very short shakes still get two.
  const int count = std::max(2, static_cast<int>(std::lround(vibrato_ * Duration())));
  points_.assign(static_cast<size_t>(count) + 1, Vector3::Zero());
  Vector3 direction = random.OnUnitSphere();
  for (int i = 0; i < count; ++i) {
    const float fade = 1.0f - static_cast<float>(i) / count;
    points_[static_cast<size_t>(i)] = Vector3::Scale(direction, strength_) * fade;
    // Next: roughly back the other way, turned off course by up to `randomness` degrees.
    Vector3 back = -direction;
    Vector3 side = Vector3::Cross(back, random.OnUnitSphere()).Normalized();
    // The cross product is zero when the random vector lies along `back`; Up is tried next, and
    // Right covers a `back` that is itself vertical.
    if (side == Vector3::Zero()) side = Vector3::Cross(back, Vector3::Up()).Normalized();
    if (side == Vector3::Zero()) side = Vector3::Right();
    const float angle = random.Range(0.0f, randomness_);
    direction = (Quaternion::AngleAxis(angle, side) * back).Normalized();
    if (direction == Vector3::Zero()) direction = back;
  }
  points_.back() = Vector3::Zero();
}

void ShakeTween::Render(float localTime, int, bool) {
  Transform* t = transform_.Get();
  if (!t || points_.empty()) return;
  Vector3 offset;
  const float d = Duration();
  // Past the end the offset is set to zero outright, so no rounding is left in the final position.
  if (d <= 0 || EasedFraction(localTime) >= 1) {
    offset = Vector3::Zero();
  } else {
    // The first point is reached from rest, so the shake starts smoothly from the origin.
    const float f = std::clamp(EasedFraction(localTime), 0.0f, 1.0f) * static_cast<float>(points_.size());
    // With 6 points, a fraction of 0.45 gives f = 2.7: 70% of the way from points_[1] to
    // points_[2].
    const size_t i = std::min(static_cast<size_t>(f), points_.size() - 1);
    const Vector3 from = i == 0 ? Vector3::Zero() : points_[i - 1];
    offset = Vector3::LerpUnclamped(from, points_[i], f - static_cast<float>(i));
  }
  if (channel_ == Channel::Position) {
    Vector3 p = origin_ + offset;
    if (snapping_) p = Vector3(std::round(p.x), std::round(p.y), std::round(p.z));
    t->SetLocalPosition(p);
  } else {
    t->SetLocalRotation(originRotation_ * Quaternion::Euler(offset));
  }
}

}  // namespace engine
