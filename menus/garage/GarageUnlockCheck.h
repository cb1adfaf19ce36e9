#pragma once
// Red dots on the garage's buttons (paints, wheels, upgrade, vehicles) while something there could be unlocked right
// now, with the coins in hand or a rewarded video that is ready; re-evaluated every `freshInterval` seconds.
#include <memory>
#include <vector>

#include "core/data/CarData.h"
#include "core/data/UnLockItemData.h"
#include "core/data/UserDataData.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class Garage;

class GarageUnlockCheck : public engine::Behaviour {
  ENGINE_TYPE(GarageUnlockCheck, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<Garage> targetGarage;
  engine::Ref<engine::GameObject> paintUnlockAvailable, tyreUnlockAvailable, upgradeAvailable, buyCarAvailable;
  float freshInterval = 0.2f;
  float freshLeftTime = 0;
  int preCoinCount = -1;
  std::shared_ptr<UserDataData> userData;
  std::shared_ptr<CarData> preCarData;

  void Update() override;
  void FreshState();

  static bool CheckUpgrade(const std::shared_ptr<CarData>& targetCar, int coinCount);
  // Some locked record of the list could be unlocked with the coins or a ready advert.
  template <class T>
  static bool CheckItemsUnlock(const std::vector<std::shared_ptr<T>>& list, int coinCount) {
    const bool adReady = RewardAdReady();
    for (const auto& item : list)
      if (item && !item->isunlock() &&
          (CoinUnlockAvailable(coinCount, item->unLockItem()) || WatchUnlockAvailable(adReady, item->unLockItem())))
        return true;
    return false;
  }
  static bool CheckBuyCar(const std::vector<std::shared_ptr<CarData>>& carList, int coinCount) {
    return CheckItemsUnlock(carList, coinCount);
  }
  static bool CoinUnlockAvailable(int coinCount, const std::shared_ptr<UnLockItemData>& unLockItem);
  static bool WatchUnlockAvailable(bool rewardAdReady, const std::shared_ptr<UnLockItemData>& item);

 private:
  static bool RewardAdReady();
};
