#include "hud/rewardfly/HudRewardflyLibrary.h"

#include <mutex>

#include "engine/object/TypeInfo.h"
#include "engine/runtime/Runtime.h"
#include "hud/rewardfly/AdditionResultReward.h"
#include "hud/rewardfly/ButtonScale.h"
#include "hud/rewardfly/Coins.h"
#include "hud/rewardfly/FinalPosition.h"
#include "hud/rewardfly/GetRewardAnim.h"
#include "hud/rewardfly/ResultInfoDetail.h"
#include "hud/rewardfly/RewardResponses.h"
#include "hud/rewardfly/moneyShow.h"
#include "ui/GameUiLibrary.h"

void RegisterHudRewardflyLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterGameUiLibrary();
    engine::RegisterType<AdditionResultReward>();
    engine::RegisterType<ButtonScale>();
    engine::RegisterType<Coins>();
    engine::RegisterType<FinalPosition>();
    engine::RegisterType<GetRewardAnim>();
    engine::RegisterType<ResultInfoDetail>();
    engine::RegisterType<RewardResponses>();
    engine::RegisterType<moneyShow>();
    engine::Runtime::AddStaticReset([] { FinalPosition::positionList.clear(); });
  });
}
