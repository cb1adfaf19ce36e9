/*
 * Opens the game data on first use and hands out shared records, and passes each change of coins,
 * gold or token keys through one function. Record getters go to the data store, to a level list
 * cached here, or to ModeInfo for modes. Earning, paying and adjusting all end in Adjust, which
 * checks the balance before it writes to the player record. Stock is separate from money: paying
 * for an item does not lower its count, so a sale also needs SellUnlockItems.
 */
#include "core/hub/Main.h"

#include <limits>

#include "core/data/DataStoreExtensions.h"
#include "core/hub/IAchievementCounters.h"
#include "core/hub/ModeInfo.h"
#include "core/hub/NotificationCenter.h"
#include "engine/runtime/Runtime.h"
#include "engine/sound/AudioManager.h"

void Main::RegisterPerGameStatics() { engine::Runtime::AddPerGameStatic(_Sington, engine::Ref<Main>()); }

Main* Main::Sington() {
  // The reference is set before InitDataStore runs, so a call back into Sington() from there finds
  // this hub instead of making a second one.
  if (!_Sington) {
    auto* holder = engine::GameObject::Create("Main");
    engine::KeepAcrossLoads(holder);
    _Sington = holder->AddComponent<Main>();
    DataStoreExtensions::InitDataStore();
  }
  return _Sington.Get();
}

std::shared_ptr<UserDataData> Main::GetUserData() {
  // The record is looked up again on each call until a usable one is found; after that callers
  // share one object, so a balance written through it is seen by the others.
  if (DataStoreExtensions::IsNullOrEmpty(_userData))
    _userData = DataStoreExtensions::TryGetCustom<UserDataData>("UserData");
  return _userData;
}

const std::vector<std::shared_ptr<LevelDataData>>& Main::cacheLevelDatas() {
  // An empty result is not remembered as final: the store is asked again on the next call. The
  // returned reference points at the hub's own vector and must not outlive the hub.
  if (_cacheLevelDatas.empty()) _cacheLevelDatas = DataStoreExtensions::GetDataList<LevelDataData>();
  return _cacheLevelDatas;
}

std::shared_ptr<ModeDataData> Main::GetNowModeData() { return ModeInfo::GetSington()->GetNowModeData(false); }

std::shared_ptr<ModeDataData> Main::GetModeData(ModeDataDataKeys modeType) {
  return ModeInfo::GetSington()->GetModeData(modeType);
}

std::string Main::GetNowModeLevelKey(int level) {
  auto mode = Sington()->GetNowModeData();
  // Without a mode record the prefix is empty, so level 3 gives "_Level3" rather than a failure
  // here.
  return (mode ? mode->modeName() : std::string()) + "_Level" + std::to_string(level);
}

std::shared_ptr<LevelDataData> Main::GetNowModeLevelData(int level) {
  return GetNowModeLevelData(GetNowModeLevelKey(level));
}

std::shared_ptr<LevelDataData> Main::GetNowModeLevelData(std::string_view key) {
  return DataStoreExtensions::TryGetCustom(cacheLevelDatas(), key);
}

std::shared_ptr<LevelDataData> Main::GetNowModeLevelWaveData(int level, int wave) {
  // The wave suffix follows the full level key: for modeName "Truck", level 3 and wave 2 the key
  // is "Truck_Level3_Wave2".
  return GetNowModeLevelData(GetNowModeLevelKey(level) + "_Wave" + std::to_string(wave));
}

std::shared_ptr<LevelDataData> Main::GetNowLevelData(int levelIndex) {
  return GetNowModeLevelData("level" + std::to_string(levelIndex));
}

std::shared_ptr<ShopData> Main::GetShopData(std::string_view key) {
  return DataStoreExtensions::TryGetCustom<ShopData>(key);
}

std::shared_ptr<AchievementData> Main::GetAchievementData(std::string_view key) {
  return DataStoreExtensions::TryGetCustom<AchievementData>(key);
}

std::shared_ptr<AchievementStageData> Main::GetAchievementStageData(std::string_view key) {
  return DataStoreExtensions::TryGetCustom<AchievementStageData>(key);
}

namespace {
int BalanceOf(const UserDataData& user, bool isGoldMoney, bool isTokenKey) {
  // Token keys win when both flags are set. SetBalance and PriceOf test in this same order; if one
  // differed, a price in one currency would be charged to another.
  if (isTokenKey) return user.tokenKey();
  if (isGoldMoney) return user.gold();
  return user.money();
}

void SetBalance(UserDataData& user, int value, bool isGoldMoney, bool isTokenKey) {
  if (isTokenKey)
    user.tokenKey(value);
  else if (isGoldMoney)
    user.gold(value);
  else
    user.money(value);
}

}  // namespace

int Main::PriceOf(const UnLockItemData& item, bool isGoldMoney, bool isTokenKey) {
  if (isTokenKey) return item.tokenKey();
  if (isGoldMoney) return item.gold();
  return item.coin();
}

bool Main::CheckEnoughtMoney(int count, bool isGoldMoney, bool isTokenKey) {
  auto user = Sington()->GetUserData();
  // A missing player record counts as unable to pay. A balance equal to the count is enough, the
  // same limit that Adjust applies to debits.
  return user && BalanceOf(*user, isGoldMoney, isTokenKey) >= count;
}

bool Main::CheckEnoughtMoney(const std::shared_ptr<UnLockItemData>& item, bool isGoldMoney, bool isTokenKey) {
  if (!item) return false;
  return CheckEnoughtMoney(PriceOf(*item, isGoldMoney, isTokenKey), isGoldMoney, isTokenKey);
}

bool Main::AdjustMoney(int countOffset, bool playSoundEffect, bool isGoldMoney, bool isTokenKey) {
  return Adjust(countOffset, playSoundEffect, isGoldMoney, isTokenKey);
}

// The offset is wider than int so that callers can negate any int count and the sum below can be
// tested before it is narrowed. Both refusals return before any post, counter, write or sound.
bool Main::Adjust(long long countOffset, bool playSoundEffect, bool isGoldMoney, bool isTokenKey) {
  auto user = Sington()->GetUserData();
  if (!user) return false;
  const long long balance = BalanceOf(*user, isGoldMoney, isTokenKey);
  // With a balance of 100, an offset of -150 is refused because 100 < 150, while -100 passes and
  // leaves 0.
  if (countOffset < 0 && balance < -countOffset) return false;
  // For example, 2147483000 plus a credit of 1000 is 2147484000, above the int limit of
  // 2147483647, so the balance stays as it was.
  if (balance + countOffset > std::numeric_limits<int>::max()) {
    engine::Log::Error("AdjustMoney: a credit of " + std::to_string(countOffset) + " would overflow the balance " +
                       std::to_string(balance) + "; refused");
    return false;
  }
  const bool coins = !isGoldMoney && !isTokenKey;
  // Only coin debits and zero offsets post this. It goes out before SetBalance, so an observer
  // that reads the coins in its handler still sees the old amount.
  if (coins && countOffset <= 0) NotificationCenter::DefaultCenter()->PostNotification(nullptr, "DoCashScale");
  // Coin credits alone feed the achievement; gold and token keys do not. Without a registered
  // rewards library the credit still goes through, uncounted.
  if (coins && countOffset >= 1)
    if (IAchievementCounters* counters = IAchievementCounters::Registered())
      counters->StoreValue_SpendCashNumber(static_cast<int>(countOffset));
  SetBalance(*user, static_cast<int>(balance + countOffset), isGoldMoney, isTokenKey);
  if (playSoundEffect) engine::AudioManager::PlaySound(isTokenKey ? "Keys" : (isGoldMoney ? "GoldBuy" : "Buy"));
  return true;
}

void Main::EarnMoney(int count, bool playSoundEffect, bool isGoldMoney, bool isTokenKey) {
  // The result is dropped, so a credit that would overflow shows only in the log. Use AdjustMoney
  // where the caller has to know.
  Adjust(count, playSoundEffect, isGoldMoney, isTokenKey);
}

bool Main::PayMoeny(int count, bool playSoundEffect, bool isGoldMoney, bool isTokenKey) {
  // Widened before the minus sign, since negating the smallest int would overflow. A negative
  // count turns into a credit.
  return Adjust(-static_cast<long long>(count), playSoundEffect, isGoldMoney, isTokenKey);
}

bool Main::PayMoeny(const std::shared_ptr<UnLockItemData>& item, bool playSoundEffect, bool isGoldMoney,
                    bool isTokenKey) {
  if (!item) {
    engine::Log::Error(std::string(UnLockItemData::TypeName) + " Item is null");
    return false;
  }
  return PayMoeny(PriceOf(*item, isGoldMoney, isTokenKey), playSoundEffect, isGoldMoney, isTokenKey);
}

void Main::SpendCash(int number) { Adjust(-static_cast<long long>(number), true, false, false); }

bool Main::CheckUnlockItemsAvailable(const std::shared_ptr<UnLockItemData>& item) {
  // Tests for 0 rather than for a positive count, so that -1, unlimited stock, passes.
  return item && item->goodCount() != 0;
}

void Main::SellUnlockItems(const std::shared_ptr<UnLockItemData>& item) {
  // Each linked item is built anew and sold the same way.
  std::shared_ptr<UnLockItemData> current = item;
  // Follows the links one unit at a time. If A has 3 units and links to B with 1, a sale leaves A
  // at 2 and B at 0. The next sale lowers A to 1 and then stops at B with an error; A's unit is
  // not given back.
  while (true) {
    if (!current) {
      engine::Log::Error(std::string(UnLockItemData::TypeName) + " Item is null");
      return;
    }
    // Unlimited stock has no count to lower, and the walk ends here without following the item's
    // own link.
    if (current->goodCount() == -1) return;
    if (current->goodCount() <= 0) {
      engine::Log::Error(current->Key + " --> Good have been sell out. Shouldn't be selled again");
      return;
    }
    current->goodCount(current->goodCount() - 1);
    const std::string next = current->firstPurchaseUnlock();
    if (next.empty()) return;
    current = DataStoreExtensions::TryGetCustom<UnLockItemData>(next);
  }
}
