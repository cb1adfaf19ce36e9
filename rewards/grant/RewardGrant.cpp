/*
 * Picks one grant branch from the type key of the unlock item and runs it to the end before any
 * message leaves. Currency branches pass the amount straight on, while vehicle and map branches
 * first look up the record by the key of its unlock item, then mark it unlocked and sell one unit.
 * Logging follows the grant, and the refresh messages come last, so menus that react to them read
 * the new state.
 */
#include "rewards/grant/RewardGrant.h"

#include <vector>

#include "core/data/DataStoreExtensions.h"
#include "core/hub/Main.h"
#include "core/hub/NotificationCenter.h"
#include "services/ads/AdsSwitch.h"
#include "services/analytics/AnalyticsEvent.h"
#include "ui/widget/UpperLinks.h"

namespace {
// Index of the first record whose unlock item has the key, else -1.
template <class R>
int MatchIndex(const std::vector<std::shared_ptr<R>>& records, const std::string& key) {
  for (size_t i = 0; i < records.size(); ++i) {
    const auto& r = records[i];
    // Empty records and records without an unlock item are passed over; the comparison uses the
    // key of the unlock item, not that of the record itself.
    if (r && r->unLockItem() && r->unLockItem()->Key == key) return static_cast<int>(i);
  }
  return -1;
}

void Success(const std::string& keyword, const std::string& what, int value) {
  AnalyticsEvent::LogItemSuccessEvent(keyword + what + std::to_string(value));
}
}  // namespace

void RewardGrant::CashReward(engine::Component*, int number, bool isGoldMoney, bool isTokenKey) {
  Main::EarnMoney(number, false, isGoldMoney, isTokenKey);
}

void RewardGrant::CarReward(engine::Component*, const std::shared_ptr<CarData>& cardata) {
  if (!cardata || cardata->Key.empty()) return;
  // The record is marked unlocked before the sale is booked, so code reached from SellUnlockItems
  // already sees it as owned.
  cardata->isunlock(true);
  Main::SellUnlockItems(cardata);
}

void RewardGrant::MapReward(engine::Component*, const std::shared_ptr<SceneDataData>& sceneData) {
  if (!sceneData || sceneData->Key.empty()) return;
  sceneData->isunlock(true);
  Main::SellUnlockItems(sceneData);
}

void RewardGrant::RewardItem(engine::Component* aSender, const std::shared_ptr<UnLockItemData>& item,
                             const std::string& keyword, bool postNotification) {
  // A missing item, a missing type or a type name outside the enum all end up as None, which takes
  // the default branch and grants nothing.
  const auto kind = item && item->itemType() ? engine::EnumParse<ItemTypeDataKeys>(item->itemType()->Key)
                                             : std::optional<ItemTypeDataKeys>();
  switch (kind.value_or(ItemTypeDataKeys::None)) {
    case ItemTypeDataKeys::CashPack:
      CashReward(aSender, item->coin(), false, false);
      Success(keyword, " Coin Package ", item->coin());
      break;
    case ItemTypeDataKeys::GoldPack:
      CashReward(aSender, item->gold(), true, false);
      Success(keyword, " Gold Package ", item->gold());
      break;
    case ItemTypeDataKeys::TokenKeyPack:
      CashReward(aSender, item->tokenKey(), false, true);
      Success(keyword, " Keys Package ", item->tokenKey());
      break;
    case ItemTypeDataKeys::Vehicle: {
      // The garage's own list first (its index is what the menus show); a vehicle it does not list is still
      // granted from all vehicle records.
      std::vector<std::shared_ptr<CarData>> cars = UpperLinks::GarageCars();
      int index = MatchIndex(cars, item->Key);
      if (index < 0) {
        // List and index are replaced together, because the index is only valid in the list it was
        // found in. The index logged below therefore counts in whichever list matched.
        cars = DataStoreExtensions::GetDataList<CarData>();
        index = MatchIndex(cars, item->Key);
      }
      if (index >= 0) {
        CarReward(aSender, cars[static_cast<size_t>(index)]);
        Success(keyword, " Vehicle Index ", index);
      }
      break;
    }
    case ItemTypeDataKeys::Scene: {
      const auto maps = DataStoreExtensions::GetDataList<SceneDataData>();
      // An item that belongs to no map record grants nothing and logs nothing.
      if (const int index = MatchIndex(maps, item->Key); index >= 0) {
        MapReward(aSender, maps[static_cast<size_t>(index)]);
        Success(keyword, " Map Index ", index);
      }
      break;
    }
    case ItemTypeDataKeys::RemoveAd:
      AdsSwitch::CloseAds(true, true);
      break;
    default:
      break;
  }
  // This runs for each kind, even when no branch granted anything, so a listener must not take the
  // messages as proof of a grant.
  if (postNotification) {
    NotificationCenter::DefaultCenter()->PostNotification(aSender, "FreashPage");
    NotificationCenter::DefaultCenter()->PostNotification(aSender, "PurchaseRewardEvent");
  }
}
