#include "tests/core/data/DataFixture.h"

#include "core/data/AchievementData.h"
#include "core/data/CarData.h"
#include "core/data/DataProperties.h"
#include "core/data/ItemData.h"
#include "core/data/LevelDataData.h"
#include "core/data/ModeDataData.h"
#include "core/data/SceneDataData.h"
#include "core/data/UserDataData.h"
#include "engine/core/LogCapture.h"

#include <functional>
#include <limits>

namespace {

using RecordTest = DataFixture;

// Generic code reaches any record carrying a property through its IProperty concept.
static_assert(IPropertyUnLockItem<CarData> && IPropertyUnLockItem<ItemData> && IPropertyUnLockItem<SceneDataData>);
static_assert(!IPropertyUnLockItem<UserDataData>);
static_assert(IPropertyIsunlock<SceneDataData> && IPropertyMoney<LevelDataData>);

TEST_F(RecordTest, ASetterSavesOnlyAChangeUnderItemKeyAndFieldName) {
  struct Case {
    const char* kind;
    std::string item;
    std::string savedKey;
    std::function<void(bool change)> set;
  };
  const std::vector<Case> cases = {
      {"int", "UserData", "UserData_money",
       [](bool change) {
         auto r = Get<UserDataData>("UserData");
         r->money(change ? 150 : 100);
       }},
      {"bool", "CarB", "CarB_isunlock", [](bool change) { Get<CarData>("CarB")->isunlock(change); }},
      {"float", "CarA", "CarA_speed", [](bool change) { Get<CarData>("CarA")->speed(change ? 20.75f : 20.5f); }},
      {"float written as int", "CarB", "CarB_speed",
       [](bool change) { Get<CarData>("CarB")->speed(change ? 26.0f : 25.0f); }},
      {"string", "UserData", "UserData_nowcar",
       [](bool change) { Get<UserDataData>("UserData")->nowcar(change ? "CarB" : "CarA"); }},
      {"colour", "PaintA1", "PaintA1_paintcolor",
       [](bool change) {
         Get<ItemData>("PaintA1")->paintcolor(change ? engine::Color::Blue() : engine::Color::Red());
       }},
      {"reference", "Mode_Truck", "Mode_Truck_nowCar",
       [](bool change) {
         auto mode = Get<ModeDataData>("Mode_Truck");
         mode->nowCar(change ? Get<CarData>("CarB") : mode->nowCar());
       }},
      {"scene unlock flag", "Scene1", "Scene1_isunlcok",
       [](bool change) { Get<SceneDataData>("Scene1")->isunlock(change); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    ASSERT_TRUE(prefs->Flush());
    c.set(false);
    EXPECT_FALSE(prefs->HasUnsavedChanges()) << "an equal value was written";
    c.set(true);
    EXPECT_EQ(SavedFieldKeys(c.item), std::vector<std::string>{c.savedKey});
    prefs->DeleteAll();
  }
}

TEST_F(RecordTest, NaNAlwaysCountsAsAChange) {
  auto car = Get<CarData>("CarA");
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(prefs->Flush());
    car->speed(std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(prefs->HasUnsavedChanges()) << "round " << round;
  }
}

// One record per item for the run: a change through any holder (a lookup, another record's reference or list) is
// the change every other holder sees, so a purchase in one list cannot be sold again from another.
TEST_F(RecordTest, EveryHolderOfAnItemSharesOneRecord) {
  auto before = Get<UserDataData>("UserData");
  Get<UserDataData>("UserData")->money(250);
  EXPECT_EQ(before->money(), 250);

  auto mode = Get<ModeDataData>("Mode_Truck");
  ASSERT_EQ(mode->Car_list.size(), 2u);
  auto listed = mode->Car_list[1];
  ASSERT_EQ(listed->Key, "CarB");
  Get<CarData>("CarB")->isunlock(true);
  Get<CarData>("CarB")->nowLevel(3);
  EXPECT_TRUE(listed->isunlock());
  EXPECT_EQ(listed->nowLevel(), 3);
  // The stock of a shared unlock item goes down once for every buyer, wherever it was reached from.
  auto viaCar = Get<CarData>("CarA")->unLockItem();
  auto viaPaint = Get<ItemData>("PaintA1")->unLockItem();
  ASSERT_NE(viaCar, nullptr);
  EXPECT_EQ(viaCar, viaPaint);
  EXPECT_EQ(Get<ModeDataData>("Mode_Truck")->nowCar(), mode->nowCar());
  EXPECT_EQ(Get<ModeDataData>("Mode_Truck")->nowCar(), mode->Car_list[0]);
}

// Another store (a restart, another test's data) starts without records: they are built again from what was saved.
TEST_F(RecordTest, AnotherStoreBuildsItsOwnRecords) {
  auto car = Get<CarData>("CarB");
  car->nowLevel(2);
  Restart();
  auto rebuilt = Get<CarData>("CarB");
  EXPECT_NE(rebuilt, car);
  EXPECT_EQ(rebuilt->nowLevel(), 2);
  rebuilt->nowLevel(4);
  EXPECT_EQ(car->nowLevel(), 2) << "a record of the old store is not the new store's";
}

TEST_F(RecordTest, AReferenceIsSavedAsTheItemKeyAndRebuilt) {
  auto mode = Get<ModeDataData>("Mode_Truck");
  mode->nowCar(Get<CarData>("CarB"));
  EXPECT_EQ(prefs->GetString("Mode_Truck_nowCar"), "CarB");

  auto rebuilt = Get<ModeDataData>("Mode_Truck");
  ASSERT_NE(rebuilt->nowCar(), nullptr);
  EXPECT_EQ(rebuilt->nowCar()->Key, "CarB");
  EXPECT_EQ(rebuilt->nowCar()->speed(), 25.0f);

  // Another object for the same item (made outside the store) is a change by identity, and is saved again.
  ASSERT_TRUE(prefs->Flush());
  rebuilt->nowCar(std::make_shared<CarData>("CarB"));
  EXPECT_TRUE(prefs->HasUnsavedChanges());

  // The referenced record's own fields are saved under its own key.
  rebuilt->nowCar()->nowLevel(2);
  EXPECT_EQ(prefs->GetInt("CarB_nowLevel"), 2);
  EXPECT_EQ(Get<ModeDataData>("Mode_Truck")->nowCar()->nowLevel(), 2);
}

TEST_F(RecordTest, AListIsSavedAsItsKeysAndRebuiltInOrder) {
  auto car = Get<CarData>("CarA");
  std::reverse(car->paint_list.begin(), car->paint_list.end());
  car->Set_paint_list();
  EXPECT_EQ(prefs->GetString("CarA_paint_list"), R"(["PaintA3","PaintA2","PaintA1"])");
  EXPECT_EQ(DataStoreExtensions::GetKeysList(Get<CarData>("CarA")->paint_list),
            (std::vector<std::string>{"PaintA3", "PaintA2", "PaintA1"}));

  // The save operation writes without comparing.
  ASSERT_TRUE(prefs->Flush());
  car->Set_paint_list();
  EXPECT_TRUE(prefs->HasUnsavedChanges());

  // A saved key the game data no longer has is left out.
  prefs->SetString("CarA_paint_list", R"(["PaintA2","Retired","PaintA1"])");
  Restart();
  EXPECT_EQ(DataStoreExtensions::GetKeysList(Get<CarData>("CarA")->paint_list),
            (std::vector<std::string>{"PaintA2", "PaintA1"}));

  auto achievement = Get<AchievementData>("Achievement1");
  achievement->stage_list.push_back("s3");
  achievement->Set_stage_list();
  EXPECT_EQ(Get<AchievementData>("Achievement1")->stage_list, (std::vector<std::string>{"s1", "s2", "s3"}));
}

TEST_F(RecordTest, ResetForgetsTheSavedValueAndReadsTheItem) {
  auto user = Get<UserDataData>("UserData");
  user->money(150);
  user->gold(9);
  user->Reset_money();
  EXPECT_EQ(user->money(), 100);
  EXPECT_FALSE(prefs->HasKey("UserData_money"));
  EXPECT_EQ(Get<UserDataData>("UserData")->gold(), 9);

  // A list of records comes back in the item's order.
  auto mode = Get<ModeDataData>("Mode_Truck");
  std::reverse(mode->Car_list.begin(), mode->Car_list.end());
  mode->Set_Car_list();
  mode->Reset_Car_list();
  EXPECT_EQ(DataStoreExtensions::GetKeysList(mode->Car_list), (std::vector<std::string>{"CarA", "CarB"}));
  EXPECT_FALSE(prefs->HasKey("Mode_Truck_Car_list"));
}

TEST_F(RecordTest, ResetOfAFieldTheItemLacksKeepsItsValue) {
  auto car = Get<CarData>("CarA");
  car->maxLevel(4);
  car->Reset_maxLevel();
  EXPECT_EQ(car->maxLevel(), 4);
  EXPECT_FALSE(prefs->HasKey("CarA_maxLevel"));
  Restart();
  EXPECT_EQ(Get<CarData>("CarA")->maxLevel(), 0) << "the saved value is gone";
}

// Items reached along several paths of one lookup are built once, so an asset whose records share references
// costs one build per item, not one per path.
TEST_F(RecordTest, ARecordReachedTwiceInOneLookupIsBuiltOnce) {
  auto mode = Get<ModeDataData>("Mode_Truck");
  ASSERT_FALSE(mode->Car_list.empty());
  auto carA = mode->Car_list[0];
  ASSERT_EQ(carA->Key, "CarA");
  EXPECT_EQ(carA, mode->nowCar());
  ASSERT_FALSE(carA->paint_list.empty());
  EXPECT_EQ(carA->unLockItem(), carA->paint_list[0]->unLockItem());
}

TEST_F(RecordTest, ResettingAReferenceSavesTheItemsKeyAndResetsTheReferencedRecord) {
  auto mode = Get<ModeDataData>("Mode_Truck");
  mode->nowCar(Get<CarData>("CarB"));
  Get<CarData>("CarA")->isunlock(false);

  mode->Reset_nowCar();
  ASSERT_NE(mode->nowCar(), nullptr);
  EXPECT_EQ(mode->nowCar()->Key, "CarA");
  EXPECT_EQ(prefs->GetString("Mode_Truck_nowCar"), "CarA");
  EXPECT_TRUE(mode->nowCar()->isunlock());
  EXPECT_FALSE(prefs->HasKey("CarA_isunlock"));
}

TEST_F(RecordTest, ResetAllForgetsEveryFieldOfTheRecord) {
  auto car = Get<CarData>("CarA");
  car->speed(99.0f);
  car->maxLevel(9);  // a field the item does not have
  car->nowpaint(Get<ItemData>("PaintA3"));
  std::reverse(car->paint_list.begin(), car->paint_list.end());
  car->Set_paint_list();
  Get<CarData>("CarB")->speed(1.0f);

  car->ResetAll();
  EXPECT_TRUE(SavedFieldKeys("CarA").empty());
  EXPECT_FALSE(prefs->HasKey("CarA_maxLevel"));
  EXPECT_EQ(car->speed(), 20.5f);
  EXPECT_EQ(car->maxLevel(), 9) << "a field the item lacks keeps its value";
  EXPECT_EQ(car->nowpaint()->Key, "PaintA1");
  EXPECT_EQ(DataStoreExtensions::GetKeysList(car->paint_list),
            (std::vector<std::string>{"PaintA1", "PaintA2", "PaintA3"}));
  EXPECT_EQ(Get<CarData>("CarB")->speed(), 1.0f) << "another record was reset";
}

TEST_F(RecordTest, SavedValuesOutliveARestart) {
  Get<SceneDataData>("Scene1")->isunlock(true);
  Get<ItemData>("PaintA2")->paintcolor(engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
  Get<LevelDataData>("Forklift_Level1")->Time(std::numeric_limits<float>::infinity());
  Restart();
  EXPECT_TRUE(prefs->HasKey("Scene1_isunlcok"));
  EXPECT_TRUE(Get<SceneDataData>("Scene1")->isunlock());
  // Colours keep 8 bits a channel.
  EXPECT_TRUE(Get<ItemData>("PaintA2")->paintcolor() == engine::Color(51 / 255.0f, 102 / 255.0f, 153 / 255.0f, 1.0f));
  EXPECT_EQ(Get<LevelDataData>("Forklift_Level1")->Time(), std::numeric_limits<float>::infinity());
}

TEST_F(RecordTest, TheSceneUnlockItemStaysInMemory) {
  auto scene = Get<SceneDataData>("Scene1");
  scene->unLockItem(Get<UnLockItemData>("U1"));
  EXPECT_TRUE(SavedFieldKeys("Scene1").empty());
  EXPECT_FALSE(prefs->HasKey("Scene1_unLockItem"));
  Restart();
  EXPECT_EQ(Get<SceneDataData>("Scene1")->unLockItem(), nullptr);
}

}  // namespace
