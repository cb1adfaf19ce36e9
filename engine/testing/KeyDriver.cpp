#include "engine/testing/KeyDriver.h"

#include <cmath>
#include <utility>

namespace engine::testing {

namespace {
Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }
}  // namespace

KeyDriver::KeyDriver(InputSystem& input, std::vector<Vector3> loop, float speed, float cornerSpeed)
    : input_(input), loop_(std::move(loop)), speed_(speed), cornerSpeed_(cornerSpeed) {}

void KeyDriver::Hold(KeyCode key, bool down) {
  bool& held = key == KeyCode::UpArrow     ? up_
               : key == KeyCode::DownArrow ? down_
               : key == KeyCode::LeftArrow ? left_
                                           : right_;
  if (held == down) return;
  held = down;
  input_.InjectKey(key, down);
}

void KeyDriver::Release() {
  for (KeyCode k : {KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow}) Hold(k, false);
}

void KeyDriver::Drive(Vector3 position, Vector3 forward, float speed, float dt) {
  const int n = static_cast<int>(loop_.size());
  if (n < 2) return Release();
  if (backing_ > 0) {
    backing_ -= dt;
    Hold(KeyCode::UpArrow, false);
    Hold(KeyCode::LeftArrow, false);
    Hold(KeyCode::RightArrow, false);
    Hold(KeyCode::DownArrow, backing_ > waitTime);
    return;
  }
  stuck_ = up_ && speed < 0.3f ? stuck_ + dt : 0;
  if (stuck_ > stuckTime) {
    stuck_ = 0;
    backing_ = backTime + waitTime;
    return Drive(position, forward, speed, 0);
  }
  const Vector3 at = Flat(position);
  // Past the end of the leg (projected onto it): on to the next.
  for (int guard = 0; guard < n; ++guard) {
    const Vector3 from = Flat(loop_[static_cast<size_t>((leg_ + n - 1) % n)]);
    const Vector3 to = Flat(loop_[static_cast<size_t>(leg_)]);
    const Vector3 along = to - from;
    const float length = along.Magnitude();
    if (length > 0 && Vector3::Dot(at - from, along) / length < length) break;
    leg_ = (leg_ + 1) % n;
    if (leg_ == 0) ++laps_;
  }
  // The aim: `lookAhead` metres on from the position's projection onto the leg, into the next legs if need be.
  int leg = leg_;
  Vector3 from = Flat(loop_[static_cast<size_t>((leg + n - 1) % n)]);
  Vector3 to = Flat(loop_[static_cast<size_t>(leg)]);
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
    leg = (leg + 1) % n;
    from = to;
    to = Flat(loop_[static_cast<size_t>(leg)]);
    dir = (to - from).Normalized();
  }
  const float off = Vector3::SignedAngle(Flat(forward), aim - at, Vector3::Up());
  Hold(KeyCode::RightArrow, off > deadBand);
  Hold(KeyCode::LeftArrow, off < -deadBand);

  const bool corner = Vector3::Distance(at, Flat(loop_[static_cast<size_t>(leg_)])) < cornerDistance;
  const float wanted = corner ? cornerSpeed_ : speed_;
  Hold(KeyCode::UpArrow, speed < wanted);
  Hold(KeyCode::DownArrow, speed > wanted + 2);
}

}  // namespace engine::testing
