/*
 * Turns item keys of the game data into C++ enums, so code can name an item without a string
 * literal. Three enums have written-out values and a second, hand-kept list of their members for
 * ENGINE_ENUM. The unlock items instead come from one macro list that feeds both the enum and its
 * registration, and their values follow from their places in it. Because the member names are the
 * keys, spelling counts: renaming a member changes which item it stands for.
 */
#pragma once
// Enumerations whose member names are item keys of the game data.

#include "engine/object/Enum.h"

// The game modes; a mode's record is the "ModeData" item named after the member.
enum class ModeDataDataKeys {
  None = 0,
  Mode_StoryLine = 1,
  Mode_SmallCar = 2,
  Mode_Truck = 3,
  Mode_ForkliftLevel = 4,
  Mode_Plane = 5,
  Mode_ForkliftChallenge = 6,
  Mode_ForkliftCareer = 7,
};
// Repeats the members above by hand, so a mode added, renamed or removed there needs the same
// change here. Places and values agree in this enum, 0 to 7.
ENGINE_ENUM(ModeDataDataKeys, None, Mode_StoryLine, Mode_SmallCar, Mode_Truck, Mode_ForkliftLevel, Mode_Plane,
            Mode_ForkliftChallenge, Mode_ForkliftCareer)

// What an unlock item unlocks or grants.
enum class ItemTypeDataKeys {
  None = 0,
  Vehicle = 1,
  Wheel = 2,
  Board = 3,
  Paint = 4,
  Scene = 5,
  CashPack = 6,
  GameMode = 7,
  LotteryChance = 8,
  RemoveAd = 9,
  LotteryEmpty = 10,
  GoldPack = 11,
  TokenKeyPack = 12,
};
// Same hand-kept copy as for the modes. Places and values agree here too: None is 0 and
// TokenKeyPack, the thirteenth name, is 12.
ENGINE_ENUM(ItemTypeDataKeys, None, Vehicle, Wheel, Board, Paint, Scene, CashPack, GameMode, LotteryChance, RemoveAd,
            LotteryEmpty, GoldPack, TokenKeyPack)

// The unlock routes; a combined route joins simple route names with "And".
enum class UnlockTypeDataKeys {
  None = 0,
  Coin = 1,
  // The values have gaps: 2, 4, 6, 10 and 14 belong to no member. An integer cast to this enum can
  // therefore hold a route that matches none of the names.
  WatchAd = 3,
  // A value of its own, not a set of bits: Coin | WatchAd would be 1 | 3 = 3, which is plain
  // WatchAd. Compare with the member itself to recognise a combined route.
  CoinAndWatchAd = 5,
  Gift = 7,
  Tip = 8,
  Lottery = 9,
  Gold = 11,
  // The same holds here: Gold | Coin is 11 | 1 = 11, which is Gold again and not 12.
  GoldAndCoin = 12,
  GoldAndWatchAd = 13,
  TokenKey = 15,
};
// Place and value differ in this enum: TokenKey is at index 10 of the list but has the value 15,
// so an index must not be cast to a route.
ENGINE_ENUM(UnlockTypeDataKeys, None, Coin, WatchAd, CoinAndWatchAd, Gift, Tip, Lottery, Gold, GoldAndCoin,
            GoldAndWatchAd, TokenKey)

// One member per "UnLockItem" item, numbered in the order of the asset (a test keeps the two in step).
#define WORKSITE_UNLOCK_ITEM_KEYS                                                                                    \
  cashPackUnlock1, cashPackUnlock2, cashPackUnlock3, cashPackUnlock4, cashPackUnlock5, cashPackUnlock6,              \
      goldPackUnlock1, goldPackUnlock2, goldPackUnlock3, goldPackUnlock4, goldPackUnlock5, goldPackUnlock6,          \
      tokenKeyPackUnlock1, tokenKeyPackUnlock2, tokenKeyPackUnlock3, tokenKeyPackUnlock4, tokenKeyPackUnlock5,       \
      tokenKeyPackUnlock6, carUnlock1, carUnlock2, carUnlock3, carUnlock4, carUnlock5, carUnlock6, carUnlock7,       \
      LotteryChanceUnlock, LotteryRewardCoin1, LotteryRewardCoin2, LotteryRewardCoin3, LotteryRewardCoin4,           \
      LotteryRewardCoin5, LotteryRewardCoin6, LotteryRewardCoin7, LotteryRewardCoin8, LotteryRewardCoin9,            \
      LotteryRewardCoin10, LotteryRewardCoin11, LotteryRewardCoin12, carUnlock_gift, removead, IgnoreNullUnlockItem, \
      LevelRewardCoin1, LevelRewardCoin2, LevelRewardCoin3, LevelRewardCoin4, LevelRewardCoin5, LevelRewardCoin6,    \
      LevelRewardCoin7, carUpgrade, carPaintUnlock, carWheelUnlock, carBoardUnlock, sceneUnlock1, sceneUnlock2,      \
      sceneUnlock3, sceneUnlock4, sceneUnlock5, sceneUnlock6, gameModeUnlock1, gameModeUnlock2, gameModeUnlock3,     \
      gameModeUnlock4, gameModeUnlock5, gameModeUnlock6, saveMeUnlock, Truck1_Unlock, Truck2_Unlock, Truck3_Unlock,  \
      Truck4_Unlock, Truck5_Unlock, Truck6_Unlock, SmallCar1_Unlock, SmallCar2_Unlock, SmallCar3_Unlock,             \
      SmallCar4_Unlock, SmallCar5_Unlock, SmallCar6_Unlock, Plane1_Unlock, Plane2_Unlock, Plane3_Unlock, Plane4_Unlock, Plane5_Unlock, \
      Plane6_Unlock, Forklift1_Unlock, Forklift2_Unlock, Forklift3_Unlock, Forklift4_Unlock, Forklift5_Unlock,       \
      Forklift6_Unlock, ConstructionCrane1_Unlock, ConstructionCrane2_Unlock, ConstructionCrane3_Unlock,             \
      ConstructionCrane4_Unlock, ConstructionCrane5_Unlock, ConstructionCrane6_Unlock, CareerForklift1_Unlock,       \
      CareerForklift2_Unlock, CareerForklift3_Unlock, CareerForklift4_Unlock, CareerForklift5_Unlock,                \
      CareerForklift6_Unlock, CareerForklift7_Unlock, CareerForklift8_Unlock, CareerForklift9_Unlock,                \
      CareerForklift10_Unlock, CareerForklift11_Unlock, CareerForklift12_Unlock, CareerForklift13_Unlock,            \
      CareerForklift14_Unlock, CareerForklift15_Unlock, CareerForklift16_Unlock, CareerForklift17_Unlock,            \
      CareerForklift18_Unlock, CareerForklift19_Unlock, CareerForklift20_Unlock, CareerForklift21_Unlock,            \
      CareerForklift22_Unlock, CareerForklift23_Unlock, CareerForklift24_Unlock, CareerForklift25_Unlock,            \
      CareerForklift26_Unlock, CareerForklift27_Unlock, CareerForklift28_Unlock, CareerForklift29_Unlock,            \
      CareerForklift30_Unlock, UnlockAll_Cars, UnlockAll_CarsAndLevels, UnlockAll_Levels

enum class UnLockItemDataKeys { WORKSITE_UNLOCK_ITEM_KEYS };
// One more macro level, so the list is expanded before the registration turns it into names.
#define WORKSITE_ENUM_OF_LIST(E, list) ENGINE_ENUM(E, list)
// Has to stand above the #undef lines, since the list is expanded where it is used.
WORKSITE_ENUM_OF_LIST(UnLockItemDataKeys, WORKSITE_UNLOCK_ITEM_KEYS)
#undef WORKSITE_ENUM_OF_LIST
#undef WORKSITE_UNLOCK_ITEM_KEYS
// The two members the game uses by name.
static_assert(static_cast<int>(UnLockItemDataKeys::LotteryChanceUnlock) == 25);
// Counting from 0, three packs of six take 0 to 17 and the seven carUnlock items 18 to 24, which
// puts LotteryChanceUnlock at 25. Twelve coin rewards (26 to 37), carUnlock_gift (38) and removead
// (39) then lead to 40. Inserting or removing a name before either member stops the build here.
static_assert(static_cast<int>(UnLockItemDataKeys::IgnoreNullUnlockItem) == 40);
