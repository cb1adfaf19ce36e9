/*
 * Makes the in-game HUD's component types known to the engine and hooks their static state into
 * the runtime's reset. The libraries it builds on are registered first, then its own types, then
 * the reset handler.
 */
#include "hud/ingame/HudIngameLibrary.h"

#include <mutex>

#include "core/city/CoreCityLibrary.h"
#include "engine/axes/AxesLibrary.h"
#include "engine/object/TypeInfo.h"
#include "engine/runtime/Runtime.h"
#include "hud/ingame/CareerModeInGameUI.h"
#include "hud/ingame/CarParkUICtrl.h"
#include "hud/ingame/ControlTypes.h"
#include "hud/ingame/CraneModeInGameUI.h"
#include "hud/ingame/DirCtrl.h"
#include "hud/ingame/ForkliftLevelMarkShow.h"
#include "hud/ingame/ForkliftModeInGameUI.h"
#include "hud/ingame/MiniMap.h"
#include "hud/ingame/MissionInfoUI.h"
#include "hud/ingame/ModeInGameUI.h"
#include "hud/ingame/PlaneModeInGameUI.h"
#include "hud/ingame/SavemePanel.h"
#include "hud/ingame/SecondClock.h"
#include "hud/ingame/ShowUIStarsContr.h"
#include "hud/ingame/SkipLevelButton.h"
#include "hud/ingame/SmallCarModeInGameUI.h"
#include "hud/ingame/TruckModeInGameUI.h"
#include "hud/panels/HudPanelsLibrary.h"
#include "hud/rewardfly/HudRewardflyLibrary.h"

void RegisterHudIngameLibrary() {
  static std::once_flag once;
  // Callers may ask for this library repeatedly or from several threads: the body runs for one of
  // them and the others wait until it has finished. Without the guard a second call would add the
  // reset handler again.
  std::call_once(once, [] {
    RegisterHudRewardflyLibrary();
    RegisterHudPanelsLibrary();
    RegisterCoreCityLibrary();
    engine::RegisterAxesLibrary();
    engine::RegisterType<CarParkUICtrl>();
    // The base display goes in ahead of the mode displays that derive from it, such as the crane
    // and forklift ones.
    engine::RegisterType<ModeInGameUI>();
    engine::RegisterType<CareerModeInGameUI>();
    engine::RegisterType<CraneModeInGameUI>();
    engine::RegisterType<ForkliftModeInGameUI>();
    engine::RegisterType<PlaneModeInGameUI>();
    engine::RegisterType<SmallCarModeInGameUI>();
    engine::RegisterType<TruckModeInGameUI>();
    engine::RegisterType<MissionInfoUI>();
    engine::RegisterType<SavemePanel>();
    engine::RegisterType<SecondClock>();
    engine::RegisterType<ShowUIStarsContr>();
    engine::RegisterType<ForkliftLevelMarkShow>();
    engine::RegisterType<SkipLevelButton>();
    engine::RegisterType<DirCtrl>();
    engine::RegisterType<MiniMap>();
    engine::RegisterType<MiniMapPoint>();
    engine::RegisterType<MiniMapKuai>();
    engine::RegisterType<ControlTypes>();
    engine::RegisterType<ControlTypeItem>();
    engine::RegisterType<ControlTypeTutorial>();
    engine::RegisterType<CtrlChoose>();
    // These values belong to the classes and not to an object, so destroying a scene's objects
    // does not by itself restore them. Further static state in this library needs its own line
    // here. Resetting nowControlType leaves the stored preferences alone.
    engine::Runtime::AddStaticReset([] {
      CarParkUICtrl::levelLink = {};
      MiniMap::single = {};
      ControlTypes::nowControlType = ControlTypes::Type::Buttons;
    });
  });
}
