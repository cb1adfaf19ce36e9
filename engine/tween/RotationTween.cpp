/*
 * Turns a transform from the rotation it has when the tween starts. Startup reads that rotation
 * once and derives the end or the change from the mode; Render then rebuilds the result from these
 * values rather than adding to the current rotation, so seeking back and forth gathers no drift.
 * Finished incremental passes each add one more whole change.
 */
#include "engine/tween/RotationTween.h"

namespace engine {

RotationTween::RotationTween(Transform* transform, bool local, Vector3 endEuler, float duration, RotateMode mode)
    : transform_(transform), local_(local), end_(endEuler), mode_(mode) {
  SetDuration(duration);
}

Quaternion RotationTween::Read() const {
  Transform* t = transform_.Get();
  // A transform that is gone reads as identity, and Write then does nothing.
  if (!t) return Quaternion::Identity();
  return local_ ? t->localRotation() : t->rotation();
}

void RotationTween::Write(const Quaternion& q) const {
  Transform* t = transform_.Get();
  if (!t) return;
  if (local_)
    t->SetLocalRotation(q);
  else
    t->SetRotation(q);
}

void RotationTween::Startup() {
  startQ_ = Read();
  startEuler_ = startQ_.EulerAngles();
  switch (mode_) {
    case RotateMode::Fast: {
      endQ_ = Quaternion::Euler(IsRelative() ? startEuler_ + end_ : end_);
      // Take the short arc: q and -q are the same rotation.
      if (Quaternion::Dot(startQ_, endQ_) < 0) endQ_ = Quaternion(-endQ_.x, -endQ_.y, -endQ_.z, -endQ_.w);
      // The turn that leads from start to end, kept as angle and axis so it can be repeated for
      // incremental passes.
      const Quaternion step = endQ_ * Quaternion::Inverse(startQ_);
      step.ToAngleAxis(stepAngle_, stepAxis_);
      break;
    }
    // From 10 to 370 degrees the change stays 360, a whole turn, where Fast would stand still.
    case RotateMode::FastBeyond360: change_ = IsRelative() ? end_ : end_ - startEuler_; break;
    default:
      change_ = end_;  // the add modes are relative by nature
      break;
  }
}

void RotationTween::Render(float localTime, int loopIndex, bool) {
  const float f = EasedFraction(localTime);
  const float passes = static_cast<float>(IncrementCount(loopIndex));
  switch (mode_) {
    case RotateMode::Fast: {
      Quaternion q = Quaternion::SlerpUnclamped(startQ_, endQ_, f);
      // With a 90 degree step and two passes done, the interpolated rotation is turned a further
      // 180.
      if (passes > 0) q = Quaternion::AngleAxis(stepAngle_ * passes, stepAxis_) * q;
      Write(q);
      break;
    }
    case RotateMode::FastBeyond360: Write(Quaternion::Euler(startEuler_ + change_ * (f + passes))); break;
    case RotateMode::WorldAxisAdd: Write(Quaternion::Euler(change_ * (f + passes)) * startQ_); break;
    case RotateMode::LocalAxisAdd: Write(startQ_ * Quaternion::Euler(change_ * (f + passes))); break;
  }
}

}  // namespace engine
