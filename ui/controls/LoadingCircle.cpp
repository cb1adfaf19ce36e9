/*
 * Turns elapsed time into a block index and shows that block by scale, with the rest at zero
 * scale. Update feeds a growing counter to SetIndex, which wraps it to the ring's size. Start
 * switches the component off when the speed is not positive.
 */
#include "ui/controls/LoadingCircle.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/runtime/Time.h"

void LoadingCircle::Reflect(engine::TypeInfo& t) {
  t.Field("currentValue", &LoadingCircle::currentValue)
      .Field("turnSpeed", &LoadingCircle::turnSpeed)
      .Field("circleblocks", &LoadingCircle::circleblocks)
      .Field("inverseDirection", &LoadingCircle::inverseDirection);
  t.Method("SetIndex", static_cast<void (LoadingCircle::*)()>(&LoadingCircle::SetIndex))
      .Method("ReverseDirection", &LoadingCircle::ReverseDirection);
}

void LoadingCircle::Start() {
  if (turnSpeed <= 0) {
    engine::Log::Error("Turn speed value should to be bigger than zero", name());
    SetEnabled(false);
  }
}

void LoadingCircle::Update() {
  currentValue += turnSpeed * engine::Time::unscaledDeltaTime();
  SetIndex(static_cast<int>(currentValue));
}

void LoadingCircle::SetIndex(int index) {
  // With 8 blocks, a counter at 10.5 arrives as 10 and lights block 2; an empty ring skips the
  // modulo by zero.
  if (!circleblocks.empty()) index %= static_cast<int>(circleblocks.size());
  // A one-shot request: the block order is reversed once and the flag cleared, so setting it again
  // turns the direction back.
  if (inverseDirection) {
    ReverseDirection();
    inverseDirection = false;
  }
  for (size_t i = 0; i < circleblocks.size(); ++i)
    if (circleblocks[i])
      circleblocks[i]->SetLocalScale(static_cast<int>(i) == index ? engine::Vector3{1, 1, 1}
                                                                  : engine::Vector3{0, 0, 0});
}

void LoadingCircle::ReverseDirection() { std::reverse(circleblocks.begin(), circleblocks.end()); }
