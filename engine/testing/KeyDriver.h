#pragma once
// A driver for tests and benchmarks that plays as a person watching the screen would: it steers a keyboard-driven
// vehicle along waypoints with the arrow keys, holding a speed, and brings a second quantity (fork height,
// altitude, boom angle) to a target with a pair of presses, keys or on-screen buttons. It looks a few metres ahead
// along the route (so it cuts no corner blindly and settles on a straight) and presses only when its choice
// changes; nothing in it is timed, so it plays the same way at any frame time.
//
//   KeyDriver d(input, {{0, 0, 20}, {10, 0, 30}}, 6, 3, /*loop=*/false);
//   each frame: d.Drive(position, forward, speedAlongForward, dt); ... until d.Arrived()
#include <optional>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/InputSystem.h"

namespace engine::testing {

class KeyDriver {
 public:
  // What a player holds to change a quantity: a key, or the mouse held down on a point of the screen (pixels,
  // rows from the bottom), as on an on-screen button.
  struct Press {
    KeyCode key = KeyCode::None;
    std::optional<Vector2> pointer;
  };

  // `route`: waypoints on the ground, driven in order; a loop goes on from the last back to the first, an open
  // route ends at its last waypoint, where the driver stops. `speed` in m/s; a negative one backs along the route.
  // The input system must outlive the driver's last call, not the driver: it lets no key go on its own.
  KeyDriver(InputSystem& input, std::vector<Vector3> route, float speed, float cornerSpeed, bool loop = true);
  KeyDriver(const KeyDriver&) = delete;
  KeyDriver& operator=(const KeyDriver&) = delete;

  // A new route from where the vehicle is, at a new speed (negative: backing).
  void SetRoute(std::vector<Vector3> route, float speed, float cornerSpeed, bool loop = false);
  // Stops where it is: brakes, then lets the arrows go.
  void Stop() { SetRoute({}, 0, 0); }

  // One frame of `dt` seconds: the vehicle's position, forward and speed along its forward axis (m/s, negative
  // when rolling backwards) decide the arrow keys held until the next call. Pinned against something on the
  // throttle, it backs off a little and waits before driving on, as a player would.
  void Drive(Vector3 position, Vector3 forward, float speed, float dt);
  // Holds `raise` while `value` is below `target` by more than `tolerance`, `lower` while above, neither between.
  void HoldLevel(float value, float target, float tolerance);
  void SetLevelPresses(Press raise, Press lower);
  // Lets every key and press go.
  void Release();

  int Leg() const { return leg_; }    // the waypoint being driven to
  int Laps() const { return laps_; }  // loops completed
  // An open route's end is reached and the vehicle has stopped there (or there is no route).
  bool Arrived() const { return arrived_; }
  // The level is within its tolerance of the target of the last HoldLevel.
  bool LevelReached() const { return levelReached_; }

  float lookAhead = 8;         // m along the route
  float deadBand = 4;          // degrees off the aim point that need no steering
  float cornerDistance = 15;   // m before a waypoint where the corner speed holds
  float arriveDistance = 0.8f; // m from an open route's end that count as there
  float stuckTime = 1;         // s on the throttle below 0.3 m/s that count as pinned
  float backTime = 1.5f;       // s of reversing then
  float waitTime = 5;          // s of standing after that

 private:
  void Hold(KeyCode key, bool down);
  void HoldPress(int which, bool down);

  InputSystem& input_;
  std::vector<Vector3> route_;
  float speed_, cornerSpeed_;
  bool loop_;
  std::optional<Vector3> start_;  // an open route's first leg starts where the vehicle was
  int leg_ = 0, laps_ = 0;
  bool arrived_ = false, levelReached_ = false;
  float stuck_ = 0, backing_ = 0;
  bool up_ = false, down_ = false, left_ = false, right_ = false;
  Press presses_[2];
  bool pressed_[2] = {false, false};
  bool releasing_ = false;  // a press was let go this frame: the next one waits a frame
};

}  // namespace engine::testing
