#pragma once
// A driver for tests and benchmarks: steers a keyboard-driven vehicle round a closed loop of waypoints with the arrow
// keys, as a player would, holding a speed. It looks a few metres ahead along the loop (so it cuts no corner
// blindly and settles on a straight) and presses a key only when its state changes.
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/input/InputSystem.h"

namespace engine::testing {

class KeyDriver {
 public:
  // `loop`: the waypoints on the ground, driven in order and from the last back to the first.
  // The input system must outlive the driver's last call, not the driver: it lets no key go on its own.
  KeyDriver(InputSystem& input, std::vector<Vector3> loop, float speed, float cornerSpeed);
  KeyDriver(const KeyDriver&) = delete;
  KeyDriver& operator=(const KeyDriver&) = delete;

  // One frame of `dt` seconds: the vehicle's position, forward and speed (m/s) decide the keys held until the next
  // call. Pinned against something on the throttle, it backs off a little and waits before driving on, as a player
  // would.
  void Drive(Vector3 position, Vector3 forward, float speed, float dt);
  // Lets every key go.
  void Release();

  int Leg() const { return leg_; }    // the waypoint being driven to
  int Laps() const { return laps_; }  // loops completed

  float lookAhead = 8;        // m along the loop
  float deadBand = 4;         // degrees off the aim point that need no steering
  float cornerDistance = 15;  // m before a waypoint where the corner speed holds
  float stuckTime = 1;        // s on the throttle below 0.3 m/s that count as pinned
  float backTime = 1.5f;      // s of reversing then
  float waitTime = 5;         // s of standing after that

 private:
  void Hold(KeyCode key, bool down);

  InputSystem& input_;
  std::vector<Vector3> loop_;
  float speed_, cornerSpeed_;
  int leg_ = 0, laps_ = 0;
  float stuck_ = 0, backing_ = 0;
  bool up_ = false, down_ = false, left_ = false, right_ = false;
};

}  // namespace engine::testing
