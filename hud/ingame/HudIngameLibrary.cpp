#include "hud/ingame/HudIngameLibrary.h"

#include <mutex>

#include "engine/runtime/Runtime.h"

#include "core/city/CoreCityLibrary.h"
#include "engine/object/TypeInfo.h"
#include "hud/ingame/CarParkUICtrl.h"
#include "hud/ingame/ForkliftLevelMarkShow.h"
#include "hud/ingame/CraneModeInGameUI.h"
#include "hud/ingame/ForkliftModeInGameUI.h"
#include "hud/ingame/ModeInGameUI.h"
#include "hud/ingame/SavemePanel.h"
#include "hud/ingame/MiniMapPoint.h"
#include "hud/panels/HudPanelsLibrary.h"
#include "hud/rewardfly/HudRewardflyLibrary.h"

void RegisterHudIngameLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterHudRewardflyLibrary();
    RegisterHudPanelsLibrary();
    RegisterCoreCityLibrary();
    engine::RegisterType<CarParkUICtrl>();
    engine::RegisterType<ForkliftLevelMarkShow>();
    engine::RegisterType<CraneModeInGameUI>();
    engine::RegisterType<ForkliftModeInGameUI>();
    engine::RegisterType<ModeInGameUI>();
    engine::RegisterType<SavemePanel>();
    engine::RegisterType<MiniMapPoint>();
    engine::Runtime::AddStaticReset([] {
      CarParkUICtrl::levelLink = {};
      MiniMapPoint::Marks().clear();
      SavemePanel::rewardedAdReady = [] { return false; };
    });
  });
}
