/*
 * Switches the device's sleep timeout between "never" and the system setting as the application
 * callbacks arrive. The first instance to run Start takes the static slot and makes the first
 * switch. Each direction has its own flag, and the callbacks log the value read back from the
 * device after the switch.
 */
#include "services/shell/ScreenSleepManager.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"

namespace {
const char* Flag(bool value) { return value ? "True" : "False"; }
}  // namespace

void ScreenSleepManager::Reflect(engine::TypeInfo& t) {
  t.Field("disableScreenSleepWhenFocuson", &ScreenSleepManager::disableScreenSleepWhenFocuson);
  t.Field("enableScreenSlepWhenQuit", &ScreenSleepManager::enableScreenSlepWhenQuit);
  t.Method("SetScreenNeverSleep", &ScreenSleepManager::SetScreenNeverSleep);
  t.Method("SetScreenSleepWithSystemSetting", &ScreenSleepManager::SetScreenSleepWithSystemSetting);
}

int ScreenSleepManager::SleepValue() {
  engine::Runtime* r = engine::Runtime::TryCurrent();
  // Without a current runtime the system setting is reported, and SetSleep does nothing.
  return r ? r->GetDevice().ScreenSleepTimeout() : engine::SleepTimeout::SystemSetting;
}

void ScreenSleepManager::SetSleep(int value) {
  if (engine::Runtime* r = engine::Runtime::TryCurrent()) r->GetDevice().SetScreenSleepTimeout(value);
}

void ScreenSleepManager::Start() {
  // A second instance leaves before it can take the slot or touch the timeout.
  if (_instance && _instance.Get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  _instance = engine::Ref<ScreenSleepManager>(this);
  engine::KeepAcrossLoads(gameObject());
  SetScreenNeverSleep();
}

void ScreenSleepManager::SetScreenNeverSleep() {
  // With the flag off the timeout stays as it is; it is not put back to the system setting.
  if (disableScreenSleepWhenFocuson) SetSleep(engine::SleepTimeout::NeverSleep);
}

void ScreenSleepManager::SetScreenSleepWithSystemSetting() {
  if (enableScreenSlepWhenQuit) SetSleep(engine::SleepTimeout::SystemSetting);
}

// Pause and focus write the same two values, so when both arrive for one switch the second merely
// repeats the first.
void ScreenSleepManager::OnApplicationPause(bool paused) {
  if (paused) SetScreenSleepWithSystemSetting();
  else SetScreenNeverSleep();
  engine::Log::Info(std::string("Application pause ") + Flag(paused) + " Sleep Time Out " +
                    std::to_string(SleepValue()));
}

void ScreenSleepManager::OnApplicationFocus(bool focus) {
  if (focus) SetScreenNeverSleep();
  else SetScreenSleepWithSystemSetting();
  engine::Log::Info(std::string("Application focus ") + Flag(focus) + " Sleep Time Out " +
                    std::to_string(SleepValue()));
}

void ScreenSleepManager::OnApplicationQuit() {
  SetScreenSleepWithSystemSetting();
  engine::Log::Info("Application quit Sleep Time Out " + std::to_string(SleepValue()));
}
