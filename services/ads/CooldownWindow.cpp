/*
 * Counts rewards and times the cool-down on values read from the preference store at each call, so
 * copies with the same prefix share one state. Reward closes the window; opening it again is left
 * to the caller through SetCanWatch(true).
 */
#include "services/ads/CooldownWindow.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/runtime/Preferences.h"
#include "engine/runtime/Runtime.h"

bool CooldownWindow::CanWatch() const { return engine::Preferences::GetInt(prefix + "CanWatch", 1) == 1; }
void CooldownWindow::SetCanWatch(bool value) const { engine::Preferences::SetInt(prefix + "CanWatch", value ? 1 : 0); }
int CooldownWindow::Times() const { return engine::Preferences::GetInt(prefix + "CanWatchTimes", 0); }
void CooldownWindow::SetTimes(int value) const { engine::Preferences::SetInt(prefix + "CanWatchTimes", value); }

double CooldownWindow::LastReTime(double now) const {
  const std::string key = prefix + "LastReTime";
  const std::string text = engine::Preferences::GetString(key, "");
  double end = 0;
  if (!engine::Strings::TryParseDouble(text, end)) {
    engine::Log::Warning("The stored cool-down end " + key + " \"" + text + "\" is no number: the cool-down ends");
    return now;
  }
  // With waitTime 600 and now 1000, a stored 5000 becomes 1600.
  if (end > now + waitTime) {
    end = now + waitTime;
    SetLastReTime(end);
  }
  return end;
}

void CooldownWindow::SetLastReTime(double value) const {
  engine::Preferences::SetString(prefix + "LastReTime", engine::Strings::ToString(value));
}

// With watchTimes 3 the first two rewards return false; the third closes the window and puts the
// count back to 0 for the next round.
bool CooldownWindow::Reward(double now, int watchTimes) const {
  SetLastReTime(now + waitTime);
  const int times = Times() + 1;
  SetTimes(times);
  if (times < watchTimes) return false;
  SetCanWatch(false);
  SetTimes(0);
  return true;
}

double CooldownWindow::Now() {
  engine::Runtime* runtime = engine::Runtime::TryCurrent();
  return runtime ? runtime->GetDevice().LocalSeconds() : 0;
}
