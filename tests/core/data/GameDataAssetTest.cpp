// The authored game data: every key the game computes is there, every reference resolves, every record builds.
#include "tests/core/data/DataFixture.h"

#include "core/data/AchievementData.h"
#include "core/data/AchievementStageData.h"
#include "core/data/CarData.h"
#include "core/data/DataKeys.h"
#include "core/data/DataStoreExtensions.h"
#include "core/data/ForkLiftCareerData.h"
#include "core/data/ItemData.h"
#include "core/data/ItemTypeData.h"
#include "core/data/LevelDataData.h"
#include "core/data/LotteryData.h"
#include "core/data/ModeDataData.h"
#include "core/data/SceneDataData.h"
#include "core/data/ShopData.h"
#include "core/data/UnLockItemData.h"
#include "core/data/UnlockTypeData.h"
#include "core/data/UserDataData.h"
#include "engine/core/LogCapture.h"

#include <map>

namespace {

// Runs the fixture on the game's own asset, while preferences still go to a new temporary folder,
// so records read the authored values until a test changes them.
class GameDataAssetTest : public DataFixture {
 protected:
  GameDataAssetTest() : DataFixture(true) {}
  void SetUp() override {
    DataFixture::SetUp();
    // The base SetUp only creates the store. Opening it here, under a capture, stops a test at
    // once with the store's error if the asset cannot be read.
    engine::LogCapture log(true);
    DataStoreExtensions::InitDataStore();
    ASSERT_FALSE(log.Contains("Error initializing!")) << store->LastError();
  }

  // A missing item is reported and the function returns, so a loop over many keys lists every gap
  // in one run.
  void ExpectItem(const std::string& key, std::string_view schema) {
    const engine::GameDataItem* item = store->Find(key);
    if (!item) {
      ADD_FAILURE() << "missing item \"" << key << "\"";
      return;
    }
    EXPECT_EQ(item->schema, schema) << key;
  }
  // How many of prefix + 1, prefix + 2, ... are items, counted up to the first gap.
  int CountFromOne(const std::string& prefix) {
    // Items 1, 2 and 4 give 2: the gap at 3 ends the count, so a hole in the numbering lowers the
    // result.
    int n = 0;
    while (store->Find(prefix + std::to_string(n + 1))) ++n;
    return n;
  }
};

TEST_F(GameDataAssetTest, EveryModeAndItsLevelsAreThere) {
  ExpectItem("UserData", "UserData");
  for (ModeDataDataKeys mode : engine::EnumValues<ModeDataDataKeys>()) {
    const std::string name = engine::EnumName(mode);
    SCOPED_TRACE(name);
    if (mode == ModeDataDataKeys::None) {
      // None stands for no mode, so an item under that name would be a mistake in the asset.
      EXPECT_EQ(store->Find(name), nullptr);
      continue;
    }
    ExpectItem(name, "ModeData");
    auto record = DataStoreExtensions::TryGetCustom<ModeDataData>(name);
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(record->Car_list.empty());
    // These two are fatal because the next line reads the current car's key.
    ASSERT_NE(record->nowLevelData(), nullptr);
    ASSERT_NE(record->nowCar(), nullptr);
    // The authored current car has to be the first of its mode's list, hence index 0 and not just
    // a match.
    EXPECT_EQ(DataStoreExtensions::GetElementIndex(record->Car_list, record->nowCar()->Key), 0);
  }

  // Level keys are built from the record's modeName and not from the enum's name: a modeName of
  // "Truck" gives "Truck_Level1".
  auto modeName = [](ModeDataDataKeys mode) {
    return DataStoreExtensions::TryGetCustom<ModeDataData>(engine::EnumName(mode))->modeName();
  };
  // Level counts the game relies on.
  EXPECT_GE(CountFromOne(modeName(ModeDataDataKeys::Mode_ForkliftLevel) + "_Level"), 40);
  // Asked for by itself, since the count above may end at a gap long before 100.
  ExpectItem(modeName(ModeDataDataKeys::Mode_ForkliftLevel) + "_Level100", "LevelData");
  EXPECT_GE(CountFromOne(modeName(ModeDataDataKeys::Mode_StoryLine) + "_Level"), 20);
  for (auto mode : {ModeDataDataKeys::Mode_SmallCar, ModeDataDataKeys::Mode_Truck, ModeDataDataKeys::Mode_Plane})
    EXPECT_GE(CountFromOne(modeName(mode) + "_Level"), 1) << engine::EnumName(mode);
  EXPECT_GE(CountFromOne(modeName(ModeDataDataKeys::Mode_ForkliftChallenge) + "_Level"), 1);
  for (int n = 1; n <= 64; ++n) ExpectItem("level" + std::to_string(n), "LevelData");

  // Career shifts: a "ForkLiftCareer" item, its waves, and its entry in the career's level list.
  const std::string career = modeName(ModeDataDataKeys::Mode_ForkliftCareer) + "_Level";
  // Counted from the asset, so adding a shift needs no change here, but its CareerMode_Level entry
  // must be added with it for the counts to agree.
  const int shifts = CountFromOne(career);
  EXPECT_GE(shifts, 1);
  EXPECT_EQ(CountFromOne("CareerMode_Level"), shifts);
  for (int n = 1; n <= shifts; ++n) {
    const std::string key = career + std::to_string(n);
    ExpectItem(key, "ForkLiftCareer");
    auto shift = DataStoreExtensions::TryGetCustom<ForkLiftCareerData>(key);
    EXPECT_GE(shift->waveCount(), 1) << key;
    // The counts must match exactly: a waveCount of 3 needs _Wave1 to _Wave3, and a _Wave4
    // following them fails as well.
    EXPECT_EQ(CountFromOne(key + "_Wave"), shift->waveCount()) << key;
  }
  // The career achievement counts the first thirty level records: the career's level list.
  const auto levels = DataStoreExtensions::GetKeysList<LevelDataData>();
  // Fatal, because the loop below indexes the first thirty entries.
  ASSERT_GE(levels.size(), 30u);
  // This rests on the order of the file. A level record placed before the career's list would
  // shift each entry and fail here.
  for (int i = 0; i < 30; ++i) EXPECT_EQ(levels[i], "CareerMode_Level" + std::to_string(i + 1));
}

TEST_F(GameDataAssetTest, VehiclesItemsAchievementsLotteryShopAndScenes) {
  for (std::string kind : {"Truck", "SmallCar", "Plane", "Forklift", "ConstructionCrane"})
    for (int k = 1; k <= 6; ++k) ExpectItem(kind + std::to_string(k), "Car");
  // Seven items for each k and j, three for "car" and two for each of two owners, make 210 in
  // total. The part names are spelled as the keys are, "_Borad" included.
  for (int k = 1; k <= 6; ++k) {
    for (int j = 1; j <= 5; ++j) {
      const std::string n = std::to_string(k), m = std::to_string(j);
      for (std::string kind : {"_Paint", "_Wheel", "_Borad"}) ExpectItem("car" + n + kind + m, "Item");
      for (std::string owner : {"SmallCar", "Forklift"})
        for (std::string kind : {"_Paint", "_Wheel"}) ExpectItem(owner + n + kind + m, "Item");
    }
  }
  for (int a = 1; a <= 13; ++a)
    for (int s = 1; s <= 4; ++s)
      ExpectItem("achievement" + std::to_string(a) + "_stage" + std::to_string(s), "AchievementStage");
  for (int a = 1; a <= 12; ++a) {
    const std::string key = "Achievement" + std::to_string(a);
    ExpectItem(key, "Achievement");
    auto achievement = DataStoreExtensions::TryGetCustom<AchievementData>(key);
    // The stages are checked through the built record too: four of them, with the current one at
    // the first.
    EXPECT_EQ(achievement->stage_list.size(), 4u) << key;
    EXPECT_EQ(achievement->nowStage(), achievement->stage_list.front()) << key;
  }
  for (int i = 1; i <= 18; ++i) ExpectItem("Lottery" + std::to_string(i), "Lottery");
  for (std::string cell : {"cash", "diamond", "tokenKey"})
    for (int i = 1; i <= 6; ++i) ExpectItem(cell + std::to_string(i), "Shop");
  for (ItemTypeDataKeys type : engine::EnumValues<ItemTypeDataKeys>())
    if (type != ItemTypeDataKeys::None) ExpectItem(engine::EnumName(type), "ItemType");
  // As with the item types, None has no item behind it and is passed over.
  for (UnlockTypeDataKeys route : engine::EnumValues<UnlockTypeDataKeys>())
    if (route != UnlockTypeDataKeys::None) ExpectItem(engine::EnumName(route), "UnlockType");
  EXPECT_FALSE(DataStoreExtensions::GetKeysList<SceneDataData>().empty());
}

// Ties the enum to the asset: an unlock item added to one has to be added to the other at the same
// place.
TEST_F(GameDataAssetTest, UnlockItemKeysFollowTheAssetOrder) {
  std::vector<std::string> names;
  for (const auto& entry : engine::EnumInfo<UnLockItemDataKeys>().Entries()) {
    // The number of names gathered so far is the expected value, so the third entry must be 2;
    // gaps and explicit values out of line fail.
    EXPECT_EQ(entry.value, static_cast<long long>(names.size())) << entry.name;
    names.push_back(entry.name);
  }
  EXPECT_EQ(DataStoreExtensions::GetKeysList<UnLockItemData>(), names);
}

// Walks all fields of all items, gathers the item keys each field holds and checks that each
// exists with the schema listed for that field name. A new reference field has to be entered in
// the map before this test passes.
TEST_F(GameDataAssetTest, EveryReferenceNamesAnItemOfItsSchema) {
  // Item keys held in reference fields and in string fields, by field name.
  const std::map<std::string, std::string> target = {
      {"unLockItem", "UnLockItem"},
      {"upgradeItem", "UnLockItem"},
      {"levelRewardItems", "UnLockItem"},
      {"backupRewardItemKey", "UnLockItem"},
      {"backupUnlockItemKey", "UnLockItem"},
      {"firstPurchaseUnlock", "UnLockItem"},
      {"nowCar", "Car"},
      {"Car_list", "Car"},
      {"nowcar", "Car"},
      {"nowLevelData", "LevelData"},
      {"temppaint", "Item"},
      {"tempwheel", "Item"},
      {"nowpaint", "Item"},
      {"nowwheel", "Item"},
      {"paint_list", "Item"},
      {"wheel_list", "Item"},
      {"borad_list", "Item"},
      {"unlockType", "UnlockType"},
      {"itemType", "ItemType"},
      {"nowScene", "SceneData"},
      {"nowMode", "ModeData"},
      {"nowStage", "AchievementStage"},
      {"stage_list", "AchievementStage"},
  };
  int checked = 0;
  for (const std::string& key : store->Table().Keys()) {
    for (const auto& [field, value] : store->Find(key)->fields) {
      std::vector<std::string> named;
      // References and string lists are taken as item keys whatever the field is called. A plain
      // string may be ordinary text, so it counts only when its field is in the map and it is not
      // empty.
      if (auto* one = std::get_if<engine::GameDataRef>(&value))
        named.push_back(one->key);
      else if (auto* many = std::get_if<engine::GameDataRefList>(&value))
        named = many->keys;
      else if (auto* list = std::get_if<std::vector<std::string>>(&value))
        named = *list;
      else if (auto* text = std::get_if<std::string>(&value); text && target.count(field) && !text->empty())
        named.push_back(*text);
      // Fields without keys end here, so an empty list needs no entry in the map.
      if (named.empty()) continue;
      auto expected = target.find(field);
      // Fatal and so ends the whole test, unlike a missing item or a wrong schema, which are
      // collected.
      ASSERT_NE(expected, target.end()) << key << "." << field << " names items but is not known here";
      for (const std::string& name : named) {
        const engine::GameDataItem* item = store->Find(name);
        ++checked;
        if (!item)
          ADD_FAILURE() << key << "." << field << " names the missing item \"" << name << "\"";
        else
          EXPECT_EQ(item->schema, expected->second) << key << "." << field << " -> " << name;
      }
    }
  }
  // Guards against passing with nothing looked at, for instance if the references were no longer
  // recognised.
  EXPECT_GT(checked, 500);
}

template <class T>
void ExpectAllBuild() {
  // A record that fails to build is left out of the data list but not out of the key list, so
  // equal sizes mean none was dropped. The log is searched for "expected", the word used in field
  // type errors such as "expected int, found string".
  engine::LogCapture log(true);
  EXPECT_EQ(DataStoreExtensions::GetDataList<T>().size(), DataStoreExtensions::GetKeysList<T>().size()) << T::TypeName;
  EXPECT_FALSE(log.Contains("expected")) << T::TypeName;
}

TEST_F(GameDataAssetTest, EveryRecordBuildsAndLevelsAreFair) {
  ExpectAllBuild<UserDataData>();
  ExpectAllBuild<ModeDataData>();
  ExpectAllBuild<LevelDataData>();
  ExpectAllBuild<ForkLiftCareerData>();
  ExpectAllBuild<CarData>();
  ExpectAllBuild<ItemData>();
  ExpectAllBuild<UnLockItemData>();
  ExpectAllBuild<AchievementData>();
  ExpectAllBuild<AchievementStageData>();
  ExpectAllBuild<LotteryData>();
  ExpectAllBuild<SceneDataData>();
  ExpectAllBuild<ShopData>();
  ExpectAllBuild<ItemTypeData>();
  ExpectAllBuild<UnlockTypeData>();

  // The star limits must rise strictly and stay below the time: 20, 30 and 40 pass for a time of
  // 60, while 20, 30 and 60 do not.
  for (const auto& level : DataStoreExtensions::GetDataList<LevelDataData>()) {
    SCOPED_TRACE(level->Key);
    EXPECT_GT(level->Time(), 0.0f);
    // One star is the easiest to earn, three the hardest, and all can be earned in time.
    EXPECT_LT(level->g1st(), level->g2st());
    EXPECT_LT(level->g2st(), level->g3st());
    EXPECT_LT(level->g3st(), level->Time());
    // Weather 0 asks for a random preset and 1 to 4 pick the presets 0 to 3, so nothing outside
    // this range is wanted in a level.
    EXPECT_GE(level->weather(), 0);
    EXPECT_LE(level->weather(), 4);
  }
  for (int n = 1; n <= 40; ++n) {
    auto level = DataStoreExtensions::TryGetCustom<LevelDataData>("Forklift_Level" + std::to_string(n));
    // Just the first level starts unlocked; the other 39 must be locked in the asset.
    EXPECT_EQ(level->isunlock(), n == 1) << n;
    // Level 1 has no predecessor to compare with. Equal times are allowed, a shorter one than the
    // level before is not.
    if (n > 1) {
      auto previous = DataStoreExtensions::TryGetCustom<LevelDataData>("Forklift_Level" + std::to_string(n - 1));
      EXPECT_GE(level->Time(), previous->Time()) << n;
    }
  }
  // Nothing has been saved in this test, so these are the values a new player starts with: a mode
  // name the enum knows, and a car and a scene that are already unlocked.
  auto user = DataStoreExtensions::TryGetCustom<UserDataData>("UserData");
  EXPECT_TRUE(engine::EnumParse<ModeDataDataKeys>(user->nowMode()).has_value()) << user->nowMode();
  EXPECT_TRUE(DataStoreExtensions::TryGetCustom<CarData>(user->nowcar())->isunlock());
  EXPECT_TRUE(DataStoreExtensions::TryGetCustom<SceneDataData>(user->nowScene())->isunlock());
}

// The modes' lists share vehicles and garage items (the challenge has the forklifts, the career wears their paints):
// what is bought or upgraded through one list reads so in the others and after a restart.
TEST_F(GameDataAssetTest, APurchaseInOneModesListReadsSoInEveryOther) {
  // Fetches the car through the mode's own list, which is the view under test, and gives null if
  // the mode or the car is not there.
  auto listed = [](const char* mode, const char* car) {
    auto record = DataStoreExtensions::TryGetCustom<ModeDataData>(mode);
    return record ? DataStoreExtensions::TryGetCustom(record->Car_list, car) : nullptr;
  };
  auto levelCar = listed("Mode_ForkliftLevel", "Forklift2");
  auto challengeCar = listed("Mode_ForkliftChallenge", "Forklift2");
  auto careerCar = listed("Mode_ForkliftCareer", "CareerForklift6");
  ASSERT_TRUE(levelCar && challengeCar && careerCar);
  ASSERT_GE(levelCar->paint_list.size(), 2u);
  ASSERT_GE(careerCar->paint_list.size(), 2u);
  // The rest depends on both lists holding the same item at index 1, and on that item still being
  // locked.
  ASSERT_EQ(careerCar->paint_list[1]->Key, levelCar->paint_list[1]->Key) << "the career wears the forklift's paints";
  ASSERT_FALSE(careerCar->paint_list[1]->isunlock());

  // Written through the level mode's list and read through records fetched before the change, so
  // lists with copies of their own would show old values.
  levelCar->isunlock(true);
  levelCar->nowLevel(3);
  levelCar->paint_list[1]->isunlock(true);
  EXPECT_TRUE(challengeCar->isunlock()) << "not for sale again in the challenge";
  EXPECT_EQ(challengeCar->nowLevel(), 3);
  EXPECT_TRUE(careerCar->paint_list[1]->isunlock()) << "not for sale again in the career";
  // The same in the other direction, from the challenge back to the level mode.
  challengeCar->nowLevel(4);
  EXPECT_EQ(levelCar->nowLevel(), 4) << "no upgrade level lost to a stale copy";

  // Replaces both stores, so the cars are looked up anew below and their values come from the
  // saved file.
  Restart();
  auto again = listed("Mode_ForkliftCareer", "CareerForklift6");
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->paint_list[1]->isunlock());
  EXPECT_EQ(listed("Mode_ForkliftLevel", "Forklift2")->nowLevel(), 4);
}

}  // namespace
