#pragma once
// Hands a won prize (a lottery prize, a level reward) to the player: credits a currency pack, unlocks the vehicle or
// map the item belongs to, or switches adverts off; reports it to analytics and, when asked, tells the open menus to
// refresh ("FreashPage", then "PurchaseRewardEvent"). Stateless.
#include <memory>
#include <string>

#include "core/data/CarData.h"
#include "core/data/SceneDataData.h"
#include "core/data/UnLockItemData.h"
#include "engine/object/Component.h"

class RewardGrant {
 public:
  // `keyword` prefixes the analytics texts; `aSender` is the sender of the refresh messages.
  static void RewardItem(engine::Component* aSender, const std::shared_ptr<UnLockItemData>& item,
                         const std::string& keyword, bool postNotification);
  // Coins, gold (isGoldMoney) or token keys (isTokenKey), without sound.
  static void CashReward(engine::Component* aSender, int number, bool isGoldMoney, bool isTokenKey);
  // Unlocks the record and sells one unit of its unlock item; nothing for a missing or keyless record.
  static void CarReward(engine::Component* aSender, const std::shared_ptr<CarData>& cardata);
  static void MapReward(engine::Component* aSender, const std::shared_ptr<SceneDataData>& sceneData);
};
