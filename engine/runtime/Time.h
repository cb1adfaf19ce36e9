#pragma once
// The frame's clocks. Read through the static accessors; the runtime owns the values.
#include <cstdint>

namespace engine {

struct TimeState {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  double time = 0;  // scaled game time
  double unscaledTime = 0;
  double realtimeSinceStartup = 0;
  double fixedTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  int64_t frameCount = 0;
  bool inFixedStep = false;
};

class Time {
 public:
  static float deltaTime();  // the fixed step inside FixedUpdate, like the usual engine
  static float unscaledDeltaTime();
  static float time();
  static double timeAsDouble();
  static float unscaledTime();
  static float realtimeSinceStartup();
  static double realtimeSinceStartupAsDouble();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float fixedTime();
  static float timeScale();
  static void SetTimeScale(float scale);  // clamped to 0..100; NaN is refused
  static int frameCount();
  static float maximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);
  static float smoothDeltaTime() { return deltaTime(); }
};

}  // namespace engine
