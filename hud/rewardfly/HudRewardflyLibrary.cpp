#include "hud/rewardfly/HudRewardflyLibrary.h"

#include <mutex>

#include "engine/object/TypeInfo.h"
#include "hud/rewardfly/AdditionResultReward.h"
#include "hud/rewardfly/ResultInfoDetail.h"
#include "ui/GameUiLibrary.h"

void RegisterHudRewardflyLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterGameUiLibrary();
    engine::RegisterType<AdditionResultReward>();
    engine::RegisterType<ResultInfoDetail>();
  });
}
