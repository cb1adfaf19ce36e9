/*
 * Reads a named axis, maps it to a fill fraction and eases the progress bars towards it, starting
 * without easing.
 */
#include "vehicles/input/HandlerSimulator.h"

#include "engine/axes/VirtualAxisManager.h"
#include "engine/core/Mathf.h"
#include "engine/runtime/Time.h"

void HandlerSimulator::Reflect(engine::TypeInfo& t) {
  t.Field("axisName", &HandlerSimulator::axisName);
  t.Field("pivotInputValue", &HandlerSimulator::pivotInputValue);
  t.Field("inputValueRange", &HandlerSimulator::inputValueRange);
  t.Field("backLerpSpeed", &HandlerSimulator::backLerpSpeed);
  t.Field("activeLerpSpeed", &HandlerSimulator::activeLerpSpeed);
  t.Field("simulatorProcessBars", &HandlerSimulator::simulatorProcessBars);
}

void HandlerSimulator::FreshSimulator(bool withoutTween) {
  nowInput = engine::VirtualAxisManager::GetAxis(axisName);
  // With the default range of -1 to 1, an input of 0 fills half the bar.
  targetPercentFill = engine::Mathf::InverseLerp(inputValueRange.x, inputValueRange.y, nowInput);
  if (withoutTween) {
    nowPercentFill = targetPercentFill;
  } else {
    // Rest means exactly pivotInputValue; any other input, even a slight one, uses the fast speed.
    const float speed = nowInput != pivotInputValue ? activeLerpSpeed : backLerpSpeed;
    nowPercentFill = engine::Mathf::Lerp(nowPercentFill, targetPercentFill, speed * engine::Time::deltaTime());
  }
  ProcessBar::Fill(&simulatorProcessBars, nowPercentFill);
}
