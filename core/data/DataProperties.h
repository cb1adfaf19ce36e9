/*
 * Lets templates ask for a record by the properties it carries instead of by its class, with the
 * check made at compile time. One macro stamps out the concepts from a concept name, a value type
 * and an accessor name, and is undefined at the end so that it does not reach the including files.
 * Case matters in the names: IPropertyNowcar asks for the string nowcar, while IPropertyNowCar
 * asks for the CarData reference nowCar, and nowlevel and nowLevel are likewise two properties.
 */
#pragma once
// One concept per record property, named IProperty + the field name with a capital first letter, satisfied by every
// record with a property of that name and type, so generic code can take any record that carries it:
//   template <IPropertyUnLockItem R> void Sell(const std::shared_ptr<R>& record);

#include "engine/core/Color.h"

#include <concepts>
#include <memory>
#include <string>
#include <utility>

// Forward declarations are enough, because these classes appear below only as the argument of
// std::shared_ptr, which may be named and copied while its class is incomplete. Code that looks
// inside a referenced record has to include that record's own header.
class CarData;
class ItemData;
class ItemTypeData;
class LevelDataData;
class UnLockItemData;
class UnlockTypeData;

// Asks for both accessors that WORKSITE_DATA_FIELD generates: a getter callable on a const record
// and a setter taking the value. The expressions are only checked, never run, so testing a concept
// saves nothing. A const record type fails, as its setter cannot be called. Implicit conversions
// are accepted on both sides, so an int field would also satisfy a concept declared with float.
// Fields made with WORKSITE_DATA_LIST are plain members without these accessors, so this form
// cannot describe them.
#define WORKSITE_PROPERTY(Interface, Type, name)                   \
  template <class R>                                               \
  concept Interface = requires(R & record, Type value) {           \
    { std::as_const(record).name() } -> std::convertible_to<Type>; \
    record.name(value);                                            \
  };

// Satisfied by ItemData, ForkLiftCareerData and LevelDataData, for example, which each declare an
// int field money; LotteryData declares none and is turned away at compile time.
WORKSITE_PROPERTY(IPropertyMoney, int, money)
WORKSITE_PROPERTY(IPropertyGold, int, gold)
WORKSITE_PROPERTY(IPropertyTokenKey, int, tokenKey)
WORKSITE_PROPERTY(IPropertyNowlevel, int, nowlevel)
WORKSITE_PROPERTY(IPropertyFreeModeUnockStarNumber, int, FreeModeUnockStarNumber)
WORKSITE_PROPERTY(IPropertyNowcar, std::string, nowcar)
WORKSITE_PROPERTY(IPropertyNowScene, std::string, nowScene)
WORKSITE_PROPERTY(IPropertyNowMode, std::string, nowMode)
WORKSITE_PROPERTY(IPropertyIsunlock, bool, isunlock)
WORKSITE_PROPERTY(IPropertyModeName, std::string, modeName)
WORKSITE_PROPERTY(IPropertyModeName_Show, std::string, modeName_Show)
WORKSITE_PROPERTY(IPropertyIcon, std::string, icon)
WORKSITE_PROPERTY(IPropertyInfo, std::string, info)
WORKSITE_PROPERTY(IPropertyUnLockItem, std::shared_ptr<UnLockItemData>, unLockItem)
WORKSITE_PROPERTY(IPropertyNowCar, std::shared_ptr<CarData>, nowCar)
WORKSITE_PROPERTY(IPropertyNowLevelData, std::shared_ptr<LevelDataData>, nowLevelData)
WORKSITE_PROPERTY(IPropertyHadRewarded, bool, hadRewarded)
WORKSITE_PROPERTY(IPropertyIsCompleted, bool, isCompleted)
WORKSITE_PROPERTY(IPropertyLevelNumber, int, levelNumber)
WORKSITE_PROPERTY(IPropertyUnlockMoney, int, unlockMoney)
WORKSITE_PROPERTY(IPropertyNowStars, int, nowStars)
WORKSITE_PROPERTY(IPropertyExmoney, float, exmoney)
WORKSITE_PROPERTY(IPropertyWeather, int, weather)
WORKSITE_PROPERTY(IPropertyTime, float, Time)
WORKSITE_PROPERTY(IPropertyG3st, float, g3st)
WORKSITE_PROPERTY(IPropertyG2st, float, g2st)
WORKSITE_PROPERTY(IPropertyG1st, float, g1st)
WORKSITE_PROPERTY(IPropertyShowName, std::string, showName)
WORKSITE_PROPERTY(IPropertyMission1, std::string, mission1)
WORKSITE_PROPERTY(IPropertyMission2, std::string, mission2)
WORKSITE_PROPERTY(IPropertyMission3, std::string, mission3)
WORKSITE_PROPERTY(IPropertyBackupRewardItemKey, std::string, backupRewardItemKey)
WORKSITE_PROPERTY(IPropertyViewPath, std::string, viewPath)
WORKSITE_PROPERTY(IPropertyWaveCount, int, waveCount)
WORKSITE_PROPERTY(IPropertyMaxLevel, int, maxLevel)
WORKSITE_PROPERTY(IPropertyNowLevel, int, nowLevel)
WORKSITE_PROPERTY(IPropertySpeed, float, speed)
WORKSITE_PROPERTY(IPropertySpeedAdd, float, speedAdd)
WORKSITE_PROPERTY(IPropertyHandl, float, handl)
WORKSITE_PROPERTY(IPropertyHandlAdd, float, handlAdd)
WORKSITE_PROPERTY(IPropertyLevelPreviewIcon, std::string, levelPreviewIcon)
WORKSITE_PROPERTY(IPropertyToshow, std::string, toshow)
WORKSITE_PROPERTY(IPropertyUpgradeItem, std::shared_ptr<UnLockItemData>, upgradeItem)
WORKSITE_PROPERTY(IPropertyTemppaint, std::shared_ptr<ItemData>, temppaint)
WORKSITE_PROPERTY(IPropertyTempwheel, std::shared_ptr<ItemData>, tempwheel)
WORKSITE_PROPERTY(IPropertyNowpaint, std::shared_ptr<ItemData>, nowpaint)
WORKSITE_PROPERTY(IPropertyNowwheel, std::shared_ptr<ItemData>, nowwheel)
WORKSITE_PROPERTY(IPropertyResouce, std::string, resouce)
WORKSITE_PROPERTY(IPropertyPaintcolor, engine::Color, paintcolor)
WORKSITE_PROPERTY(IPropertyGoodCount, int, goodCount)
WORKSITE_PROPERTY(IPropertyCoin, int, coin)
WORKSITE_PROPERTY(IPropertyFirstPurchaseUnlock, std::string, firstPurchaseUnlock)
WORKSITE_PROPERTY(IPropertyFirstPurchaseIcon, std::string, firstPurchaseIcon)
WORKSITE_PROPERTY(IPropertyUnlockType, std::shared_ptr<UnlockTypeData>, unlockType)
WORKSITE_PROPERTY(IPropertyItemType, std::shared_ptr<ItemTypeData>, itemType)
WORKSITE_PROPERTY(IPropertyNowValue, float, nowValue)
WORKSITE_PROPERTY(IPropertyNowStage, std::string, nowStage)
WORKSITE_PROPERTY(IPropertyHaveGet, bool, haveGet)
WORKSITE_PROPERTY(IPropertyStageNumber, int, stageNumber)
WORKSITE_PROPERTY(IPropertyReward, int, reward)
WORKSITE_PROPERTY(IPropertyTotalValue, float, totalValue)
WORKSITE_PROPERTY(IPropertyAchievementStageName, std::string, achievementStageName)
WORKSITE_PROPERTY(IPropertyAchievementDescribe, std::string, achievementDescribe)
WORKSITE_PROPERTY(IPropertyLotteryListOrder, int, lotteryListOrder)
WORKSITE_PROPERTY(IPropertyProbability, float, probability)
WORKSITE_PROPERTY(IPropertyBackupUnlockItemKey, std::string, backupUnlockItemKey)
WORKSITE_PROPERTY(IPropertyViewImage, std::string, viewImage)
WORKSITE_PROPERTY(IPropertySceneShowName, std::string, sceneShowName)
WORKSITE_PROPERTY(IPropertyIsHot, bool, isHot)
WORKSITE_PROPERTY(IPropertyListOrder, int, listOrder)
WORKSITE_PROPERTY(IPropertyCompare, float, compare)

#undef WORKSITE_PROPERTY
