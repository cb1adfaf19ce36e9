/*
 * Update counts freshLeftTime down and runs FreshState when it is used up. FreshState takes one
 * snapshot of the coins and the shown vehicle and switches each marker object from it. The checks
 * are static and get that snapshot as arguments; the key of an item's unlock type decides whether
 * coins, an advert or neither can unlock it.
 */
#include "menus/garage/GarageUnlockCheck.h"

#include "core/hub/IAdvertFacade.h"
#include "core/hub/Main.h"
#include "engine/runtime/Time.h"
#include "menus/garage/Garage.h"
#include "ui/widget/UpperLinks.h"

namespace {
// A missing item or unlock type gives an empty key instead of a null access.
std::string TypeOf(const std::shared_ptr<UnLockItemData>& item) {
  return item && item->unlockType() ? item->unlockType()->Key : std::string();
}
}  // namespace

void GarageUnlockCheck::Reflect(engine::TypeInfo& t) {
  t.Field("targetGarage", &GarageUnlockCheck::targetGarage)
      .Field("paintUnlockAvailable", &GarageUnlockCheck::paintUnlockAvailable)
      .Field("tyreUnlockAvailable", &GarageUnlockCheck::tyreUnlockAvailable)
      .Field("upgradeAvailable", &GarageUnlockCheck::upgradeAvailable)
      .Field("buyCarAvailable", &GarageUnlockCheck::buyCarAvailable)
      .Field("freshInterval", &GarageUnlockCheck::freshInterval)
      .Field("freshLeftTime", &GarageUnlockCheck::freshLeftTime);
  t.Method("FreshState", &GarageUnlockCheck::FreshState);
}

bool GarageUnlockCheck::RewardAdReady() { return IAdvertFacade::RewardAdReady(); }

void GarageUnlockCheck::Update() {
  // A negative time left stops the refresh until something sets it again.
  if (freshLeftTime < 0) return;
  // The time left starts at 0, so the first Update refreshes at once. After that an interval of
  // 0.2 seconds means roughly every twelfth frame at 60 frames per second.
  freshLeftTime -= engine::Time::deltaTime();
  if (freshLeftTime <= 0) FreshState();
}

// Restarting the countdown first means that a call by name also postpones the next timed refresh.
// The paint, wheel and upgrade markers need an owned vehicle, while the buy marker looks through
// all of the garage's vehicles. Without user data the coins count as 0.
void GarageUnlockCheck::FreshState() {
  freshLeftTime = freshInterval;
  userData = Main::Sington()->GetUserData();
  Garage* garage = targetGarage.Get();
  preCarData = garage ? garage->GetNowCar() : nullptr;
  preCoinCount = userData ? userData->money() : 0;
  const auto& car = preCarData;
  const bool owned = car && car->isunlock();
  if (paintUnlockAvailable)
    ToggleOjectActive(paintUnlockAvailable.Get(), owned && CheckItemsUnlock(car->paint_list, preCoinCount));
  if (tyreUnlockAvailable)
    ToggleOjectActive(tyreUnlockAvailable.Get(), owned && CheckItemsUnlock(car->wheel_list, preCoinCount));
  if (upgradeAvailable) ToggleOjectActive(upgradeAvailable.Get(), owned && CheckUpgrade(car, preCoinCount));
  if (buyCarAvailable && garage) ToggleOjectActive(buyCarAvailable.Get(), CheckBuyCar(garage->cars, preCoinCount));
}

// False at the maximum level. Coins are tried first, so advert readiness is asked for only when
// they do not settle it.
bool GarageUnlockCheck::CheckUpgrade(const std::shared_ptr<CarData>& car, int coinCount) {
  if (!car || car->nowLevel() >= car->maxLevel()) return false;
  if (CoinUnlockAvailable(coinCount, car->upgradeItem())) return true;
  return RewardAdReady() && ::WatchUnlockAvailable(TypeOf(car->upgradeItem()));
}

bool GarageUnlockCheck::CoinUnlockAvailable(int coinCount, const std::shared_ptr<UnLockItemData>& item) {
  // The leading colons pick the free function that takes a key; without them the name would
  // resolve to this class's own member. Coins equal to the price are enough.
  return item && ::CoinUnlockAvailable(TypeOf(item)) && coinCount >= item->coin();
}

bool GarageUnlockCheck::WatchUnlockAvailable(bool rewardAdReady, const std::shared_ptr<UnLockItemData>& item) {
  return rewardAdReady && item && ::WatchUnlockAvailable(TypeOf(item));
}
