/*
 * Carries the object along the spline by advancing the fraction mTF and reading the position
 * there. StartMove resets the fraction, waits for the spline and sets isMoving; Move then does one
 * step per tick until the end is reached. MoveOver ends the flight early with the same event.
 */
#include "rewards/gift/FlyFollowSpline.h"

#include <cmath>

void FlyFollowSpline::Reflect(engine::TypeInfo& t) {
  t.Field("needTransformPointFlag", &FlyFollowSpline::needTransformPointFlag);
  t.Field("Spline", &FlyFollowSpline::Spline);
  t.Field("Clamping", &FlyFollowSpline::Clamping);
  t.Field("InitialF", &FlyFollowSpline::InitialF);
  t.Field("Speed", &FlyFollowSpline::Speed);
  t.Field("Forward", &FlyFollowSpline::Forward);
  t.Field("UpdateIn", &FlyFollowSpline::UpdateIn);
  t.Field("overEvents", &FlyFollowSpline::overEvents);
  t.Method("ReStart", &FlyFollowSpline::ReStart);
  t.Method("MoveOver", &FlyFollowSpline::MoveOver);
}

engine::Routine FlyFollowSpline::StartMove() {
  mTF = InitialF;
  // Speed is kept positive because Forward alone gives the direction.
  Speed = std::abs(Speed);
  mTransform = engine::Ref<engine::Transform>(transform());
  // Without a spline there is nothing to wait for; Move still does nothing until one is set.
  if (!Spline) {
    isMoving = true;
    co_return;
  }
  while (Spline && !Spline->IsInitialized()) co_await engine::NextFrame{};
  // Placed at the start before moving begins, so the object does not show at its old place for the
  // first step.
  InitPosAndRot();
  isMoving = true;
}

void FlyFollowSpline::MoveOver() {
  overEvents.Invoke();
  isMoving = false;
}

void FlyFollowSpline::getInterpolatedSourcePosition(const engine::Spline& spline, float tf, engine::Vector3& position,
                                                    engine::Vector3& tangent, engine::Vector3& up) const {
  position = spline.Interpolate(tf);
  tangent = spline.GetTangent(tf);
  up = spline.GetOrientationUpFast(tf);
  // With the flag off, the spline's own coordinates are used as they are.
  if (!needTransformPointFlag) return;
  position = spline.ToWorldPosition(position);
  tangent = spline.ToWorldDirection(tangent);
  up = spline.ToWorldDirection(up);
}

void FlyFollowSpline::InitPosAndRot() {
  if (!Spline) return;
  getInterpolatedSourcePosition(*Spline, InitialF, targetPos, targetTan, targetUp);
  transform()->SetPosition(targetPos);
}

void FlyFollowSpline::Move(float seconds) {
  if (!isMoving || !Spline || !Spline->IsInitialized()) return;
  int direction = Forward ? 1 : -1;
  Spline->MoveByFast(mTF, direction, Speed * seconds, Clamping);
  getInterpolatedSourcePosition(*Spline, mTF, targetPos, targetTan, targetUp);
  if (mTransform) mTransform->SetPosition(targetPos);
  // MoveByFast may change direction as well as mTF; keeping it here lets the next step go on the
  // same way.
  Forward = direction >= 0;
  // The end counts from 0.99 so that the flight need not hit 1 exactly: 0.985 goes on, 0.992 ends.
  if (mTF >= 0.99f) {
    overEvents.Invoke();
    isMoving = false;
  }
}
