#include "rewards/RewardsLibrary.h"

#include <mutex>

#include "core/hub/CoreHubLibrary.h"
#include "core/hub/IAchievementCounters.h"
#include "engine/object/TypeInfo.h"
#include "rewards/AchievementManager.h"

namespace {
// The hub's coin credits count towards the achievements.
class Counters : public IAchievementCounters {
 public:
  void StoreValue_SpendCashNumber(int addNumber) override {
    AchievementManager::GetSington()->StoreValue_SpendCashNumber(addNumber);
  }
};
}  // namespace

void RegisterRewardsLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterCoreHubLibrary();
    engine::RegisterType<AchievementManager>();
    static Counters counters;
    IAchievementCounters::Register(&counters);
  });
}
