/*
 * Registers this library's types with the engine once, however often it is called, after the game
 * UI library. It also adds a static reset that empties FinalPosition's list, which as a static
 * outlives the objects it refers to.
 */
#include "hud/rewardfly/HudRewardflyLibrary.h"

#include <mutex>

#include "engine/object/TypeInfo.h"
#include "engine/runtime/Runtime.h"
#include "hud/rewardfly/AdditionResultReward.h"
#include "hud/rewardfly/FinalPosition.h"
#include "hud/rewardfly/GetRewardAnim.h"
#include "hud/rewardfly/ResultInfoDetail.h"
#include "ui/GameUiLibrary.h"

void RegisterHudRewardflyLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterGameUiLibrary();
    engine::RegisterType<AdditionResultReward>();
    engine::RegisterType<FinalPosition>();
    engine::RegisterType<GetRewardAnim>();
    engine::RegisterType<ResultInfoDetail>();
    engine::Runtime::AddStaticReset([] { FinalPosition::positionList.clear(); });
  });
}
