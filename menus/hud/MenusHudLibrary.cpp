/*
 * Registers the HUD component types with the engine, after the two libraries it calls first, and
 * adds a hook that resets their static state. It may be called repeatedly or from several threads,
 * since the work runs once.
 */
#include "menus/hud/MenusHudLibrary.h"

#include <mutex>

#include "engine/runtime/Runtime.h"

#include "core/city/CoreCityLibrary.h"
#include "engine/object/TypeInfo.h"
#include "menus/hud/CarParkUICtrl.h"
#include "menus/hud/ForkliftLevelMarkShow.h"
#include "menus/hud/CraneModeInGameUI.h"
#include "menus/hud/ForkliftModeInGameUI.h"
#include "menus/hud/ModeInGameUI.h"
#include "menus/hud/SavemePanel.h"
#include "menus/hud/SoundSetting.h"
#include "rewards/anim/RewardsAnimLibrary.h"

void RegisterMenusHudLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterRewardsAnimLibrary();
    RegisterCoreCityLibrary();
    engine::RegisterType<CarParkUICtrl>();
    engine::RegisterType<ForkliftLevelMarkShow>();
    engine::RegisterType<CraneModeInGameUI>();
    engine::RegisterType<ForkliftModeInGameUI>();
    engine::RegisterType<ModeInGameUI>();
    engine::RegisterType<SavemePanel>();
    engine::RegisterType<SoundSetting>();
    // Static members outlive a single run, so the hook restores their defaults: an empty level
    // link and an advert check that answers false.
    engine::Runtime::AddStaticReset([] {
      CarParkUICtrl::levelLink = {};
      SavemePanel::rewardedAdReady = [] { return false; };
    });
  });
}
