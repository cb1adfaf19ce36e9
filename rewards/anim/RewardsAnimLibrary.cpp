/*
 * Registers AdditionResultReward once, after the game UI library's types; repeated calls do
 * nothing more.
 */
#include "rewards/anim/RewardsAnimLibrary.h"

#include <mutex>

#include "engine/object/TypeInfo.h"
#include "rewards/anim/AdditionResultReward.h"
#include "ui/GameUiLibrary.h"

void RegisterRewardsAnimLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterGameUiLibrary();
    engine::RegisterType<AdditionResultReward>();
  });
}
