#pragma once
// Keeps the screen awake while the game is in front, and gives it back to the system's sleep setting when the game
// pauses, loses focus or quits. Kept across scenes; copies in later scenes remove themselves.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class ScreenSleepManager : public engine::Behaviour {
  ENGINE_TYPE(ScreenSleepManager, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  static void ResetStatics() { _instance = {}; }

  bool disableScreenSleepWhenFocuson = true;
  bool enableScreenSlepWhenQuit = true;
  static inline engine::Ref<ScreenSleepManager> _instance;

  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focus) override;
  void OnApplicationQuit() override;
  void SetScreenNeverSleep();
  void SetScreenSleepWithSystemSetting();

 private:
  static int SleepValue();
  static void SetSleep(int value);
};
