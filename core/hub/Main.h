#pragma once
// The game hub, one for the whole run: opens the game data, answers the records everyone needs and is the money
// gate through which coins, gold and token keys are earned and spent.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/AchievementData.h"
#include "core/data/AchievementStageData.h"
#include "core/data/DataKeys.h"
#include "core/data/DataProperties.h"
#include "core/data/LevelDataData.h"
#include "core/data/ModeDataData.h"
#include "core/data/ShopData.h"
#include "core/data/UnLockItemData.h"
#include "core/data/UserDataData.h"
#include "engine/core/Log.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

class Main : public engine::Behaviour {
  ENGINE_TYPE(Main, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}

  // The hub; on first use a kept object "Main" is made and the game data opened.
  static Main* Sington();
  // Each runtime has its own hub (one started inside another leaves the outer one's in place).
  static void RegisterPerGameStatics();

  std::shared_ptr<UserDataData> GetUserData();
  // Every level record in data order, filled on first use; lookups hand out these very objects.
  const std::vector<std::shared_ptr<LevelDataData>>& cacheLevelDatas();
  std::shared_ptr<ModeDataData> GetNowModeData();
  std::shared_ptr<ModeDataData> GetModeData(ModeDataDataKeys modeType);
  // The current mode's level key: modeName + "_Level" + level.
  static std::string GetNowModeLevelKey(int level);
  std::shared_ptr<LevelDataData> GetNowModeLevelData(int level);
  std::shared_ptr<LevelDataData> GetNowModeLevelData(std::string_view key);
  std::shared_ptr<LevelDataData> GetNowModeLevelWaveData(int level, int wave);
  // The older level list: "level" + index.
  std::shared_ptr<LevelDataData> GetNowLevelData(int levelIndex);
  std::shared_ptr<ShopData> GetShopData(std::string_view key);
  std::shared_ptr<AchievementData> GetAchievementData(std::string_view key);
  std::shared_ptr<AchievementStageData> GetAchievementStageData(std::string_view key);

  // Currency: token keys when `isTokenKey`, else gold when `isGoldMoney`, else coins.
  static bool CheckEnoughtMoney(int count, bool isGoldMoney, bool isTokenKey);
  static bool CheckEnoughtMoney(const std::shared_ptr<UnLockItemData>& item, bool isGoldMoney, bool isTokenKey);
  // The gate: false and nothing changed for a debit the balance does not cover or a credit it cannot hold.
  static bool AdjustMoney(int countOffset, bool playSoundEffect, bool isGoldMoney, bool isTokenKey);
  static void EarnMoney(int count, bool playSoundEffect, bool isGoldMoney, bool isTokenKey);
  static bool PayMoeny(int count, bool playSoundEffect, bool isGoldMoney, bool isTokenKey);
  static bool PayMoeny(const std::shared_ptr<UnLockItemData>& item, bool playSoundEffect, bool isGoldMoney,
                       bool isTokenKey);
  // A coin debit with the purchase sound; a negative number credits.
  void SpendCash(int number);

  // -1 is unlimited stock.
  static bool CheckUnlockItemsAvailable(const std::shared_ptr<UnLockItemData>& item);
  // One unit of the item and, through firstPurchaseUnlock, of each item linked after it.
  static void SellUnlockItems(const std::shared_ptr<UnLockItemData>& item);
  template <IPropertyUnLockItem R>
  static void SellUnlockItems(const std::shared_ptr<R>& record) {
    if (!record) {
      engine::Log::Error(std::string(R::TypeName) + " Item is null");
      return;
    }
    SellUnlockItems(record->unLockItem());
  }

 private:
  static bool Adjust(long long countOffset, bool playSoundEffect, bool isGoldMoney, bool isTokenKey);
  static int PriceOf(const UnLockItemData& item, bool isGoldMoney, bool isTokenKey);

  static inline engine::Ref<Main> _Sington;
  std::shared_ptr<UserDataData> _userData;
  std::vector<std::shared_ptr<LevelDataData>> _cacheLevelDatas;
};
