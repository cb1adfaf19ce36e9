#include "hud/panels/HudPanelsLibrary.h"

#include <mutex>

#include "core/hub/CoreHubLibrary.h"
#include "engine/object/TypeInfo.h"
#include "hud/panels/FreeModeLockInfo.h"
#include "hud/panels/SoundSetting.h"
#include "ui/GameUiLibrary.h"

void RegisterHudPanelsLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterCoreHubLibrary();
    RegisterGameUiLibrary();
    engine::RegisterType<SoundSetting>();
    engine::RegisterType<FreeModeLockInfo>();
  });
}
