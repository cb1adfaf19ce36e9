#include "engine/testing/KeyDriver.h"

#include <cmath>
#include <utility>

namespace engine::testing {

namespace {
Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }
constexpr float kStopped = 0.2f;  // m/s that count as standing
}  // namespace

KeyDriver::KeyDriver(InputSystem& input, std::vector<Vector3> route, float speed, float cornerSpeed, bool loop)
    : input_(input), route_(std::move(route)), speed_(speed), cornerSpeed_(cornerSpeed), loop_(loop) {}

void KeyDriver::SetRoute(std::vector<Vector3> route, float speed, float cornerSpeed, bool loop) {
  route_ = std::move(route);
  speed_ = speed;
  cornerSpeed_ = cornerSpeed;
  loop_ = loop;
  start_.reset();
  leg_ = laps_ = 0;
  arrived_ = false;
  stuck_ = backing_ = 0;
}

void KeyDriver::Hold(KeyCode key, bool down) {
  bool& held = key == KeyCode::UpArrow     ? up_
               : key == KeyCode::DownArrow ? down_
               : key == KeyCode::LeftArrow ? left_
                                           : right_;
  if (held == down) return;
  held = down;
  input_.InjectKey(key, down);
}

void KeyDriver::HoldPress(int which, bool down) {
  if (pressed_[which] == down) return;
  // One pointer: a press lets the other go first.
  if (down && pressed_[1 - which]) HoldPress(1 - which, false);
  pressed_[which] = down;
  const Press& p = presses_[which];
  if (p.pointer) {
    input_.InjectMouseMove(*p.pointer);
    input_.InjectMouseButton(0, down);
  } else if (p.key != KeyCode::None) {
    input_.InjectKey(p.key, down);
  }
}

void KeyDriver::SetLevelPresses(Press raise, Press lower) {
  const bool held = pressed_[0] || pressed_[1];
  HoldPress(0, false);
  HoldPress(1, false);
  presses_[0] = raise;
  presses_[1] = lower;
  // A pointer let go is seen by the screen only in the next frame: the next press waits for it.
  releasing_ = held;
}

void KeyDriver::HoldLevel(float value, float target, float tolerance) {
  levelReached_ = std::fabs(value - target) <= tolerance;
  const bool raise = value < target - tolerance, lower = value > target + tolerance;
  if (releasing_) {
    releasing_ = false;
    return;
  }
  // From one press straight to the other: the first is let go in this frame, the other pressed in the next, or
  // a pointer would move off a button still held and press nothing.
  if ((raise && pressed_[1]) || (lower && pressed_[0])) {
    HoldPress(raise ? 1 : 0, false);
    return;
  }
  HoldPress(0, raise);
  HoldPress(1, lower);
}

void KeyDriver::Release() {
  for (KeyCode k : {KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow}) Hold(k, false);
  HoldPress(0, false);
  HoldPress(1, false);
}

void KeyDriver::Drive(Vector3 position, Vector3 forward, float speed, float dt) {
  const bool backwards = speed_ < 0;
  const KeyCode throttle = backwards ? KeyCode::DownArrow : KeyCode::UpArrow;
  const KeyCode brake = backwards ? KeyCode::UpArrow : KeyCode::DownArrow;
  const Vector3 at = Flat(position);
  if (!start_) start_ = at;
  const int n = static_cast<int>(route_.size());
  auto point = [&](int i) {
    if (i < 0) return loop_ ? Flat(route_[static_cast<size_t>((i + n) % n)]) : *start_;
    return Flat(route_[static_cast<size_t>(i % n)]);
  };
  // Standing still at the end of an open route (or with none): brake against the roll, then let go.
  auto stop = [&] {
    Hold(KeyCode::LeftArrow, false);
    Hold(KeyCode::RightArrow, false);
    Hold(KeyCode::UpArrow, speed < -kStopped);
    Hold(KeyCode::DownArrow, speed > kStopped);
    arrived_ = std::fabs(speed) <= kStopped;
  };
  if (n == 0 || (loop_ && n < 2) || arrived_) return stop();
  if (backing_ > 0) {
    backing_ -= dt;
    Hold(throttle, false);
    Hold(KeyCode::LeftArrow, false);
    Hold(KeyCode::RightArrow, false);
    Hold(brake, backing_ > waitTime);
    return;
  }
  const bool onThrottle = backwards ? down_ : up_;
  stuck_ = onThrottle && std::fabs(speed) < 0.3f ? stuck_ + dt : 0;
  if (stuck_ > stuckTime) {
    stuck_ = 0;
    backing_ = backTime + waitTime;
    return Drive(position, forward, speed, 0);
  }
  // Past the end of the leg (projected onto it), or at an open route's end: on to the next.
  for (int guard = 0; guard < n; ++guard) {
    const Vector3 from = point(leg_ - 1), to = point(leg_);
    const Vector3 along = to - from;
    const float length = along.Magnitude();
    const bool last = !loop_ && leg_ == n - 1;
    const bool past = length > 0 && Vector3::Dot(at - from, along) >= length * length;
    if (last && (Vector3::Distance(at, to) < arriveDistance || past)) {
      leg_ = n;
      arrived_ = false;
      route_.clear();  // the end is reached: what is left is standing still
      return stop();
    }
    if (length > 0 && Vector3::Dot(at - from, along) / length < length) break;
    if (last) break;
    leg_ = loop_ ? (leg_ + 1) % n : leg_ + 1;
    if (loop_ && leg_ == 0) ++laps_;
  }
  // The aim: `lookAhead` metres on from the position's projection onto the leg, into the next legs if need be.
  int leg = leg_;
  Vector3 from = point(leg - 1);
  Vector3 to = point(leg);
  Vector3 dir = (to - from).Normalized();
  Vector3 aim = from + dir * Vector3::Dot(at - from, dir);
  float left = lookAhead;
  for (int guard = 0; guard < n && left > 0; ++guard) {
    const float rest = Vector3::Distance(aim, to);
    if (rest >= left) {
      aim = aim + dir * left;
      break;
    }
    left -= rest;
    aim = to;
    if (!loop_ && leg == n - 1) break;  // the end is the aim
    leg = loop_ ? (leg + 1) % n : leg + 1;
    from = to;
    to = point(leg);
    dir = (to - from).Normalized();
  }
  // Backing, the vehicle's back is its heading and the wheel turns it the other way.
  const Vector3 heading = Flat(backwards ? -forward : forward);
  const float off = Vector3::SignedAngle(heading, aim - at, Vector3::Up()) * (backwards ? -1.0f : 1.0f);
  Hold(KeyCode::RightArrow, off > deadBand);
  Hold(KeyCode::LeftArrow, off < -deadBand);

  const bool corner = Vector3::Distance(at, point(leg_)) < cornerDistance;
  const float wanted = std::fabs(corner ? cornerSpeed_ : speed_);
  const float along = backwards ? -speed : speed;
  Hold(throttle, along < wanted);
  Hold(brake, along > wanted + 2);
}

}  // namespace engine::testing
