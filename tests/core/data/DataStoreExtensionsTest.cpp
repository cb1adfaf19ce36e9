/*
 * Tests how DataStoreExtensions names schemas, lists keys, builds records and searches lists,
 * using the small asset of DataFixture. A record combines three sources: a saved preference wins,
 * then the asset's value, then the field's default. Several tests change the asset file or the
 * preferences before the first access, which works because the game data is opened on first use
 * and not in SetUp. Failures are reported through the log and a null or empty result, so the tests
 * capture the log and check both.
 */
#include "tests/core/data/DataFixture.h"

#include "core/data/CarData.h"
#include "core/data/LevelDataData.h"
#include "core/data/UserDataData.h"
#include "engine/core/LogCapture.h"

namespace {

using DataStoreExtensionsTest = DataFixture;

TEST(SchemaNames, TheTypeNameWithoutNamespaceAndTrailingData) {
  struct Case {
    std::string_view type, schema;
  };
  // Drops what precedes the last "::" and then one trailing "Data": LevelDataData gives LevelData,
  // a::b::ItemTypeData gives ItemType, and Data itself gives an empty name.
  for (const auto& c : {Case{"LevelDataData", "LevelData"}, Case{"CarData", "Car"}, Case{"UserDataData", "UserData"},
                        Case{"game::ShopData", "Shop"}, Case{"a::b::ItemTypeData", "ItemType"}, Case{"Data", ""},
                        Case{"Lottery", "Lottery"}}) {
    EXPECT_EQ(DataStoreExtensions::SchemaNameOf(c.type), c.schema) << c.type;
  }
}

TEST_F(DataStoreExtensionsTest, KeysAndListsOfASchemaInFileOrder) {
  EXPECT_EQ(DataStoreExtensions::GetKeysList<LevelDataData>(),
            (std::vector<std::string>{"Forklift_Level1", "Forklift_Level2"}));
  // Keys are listed without building records, so BadCar appears here although it is missing from
  // the data list below.
  EXPECT_EQ(DataStoreExtensions::GetKeysList("Car"), (std::vector<std::string>{"CarA", "CarB", "BadCar"}));

  // A record that fails to build is left out, and the reason is logged.
  engine::LogCapture log(true);
  auto cars = DataStoreExtensions::GetDataList<CarData>();
  EXPECT_EQ(DataStoreExtensions::GetKeysList(cars), (std::vector<std::string>{"CarA", "CarB"}));
  EXPECT_TRUE(log.Contains("\"BadCar\" field \"maxLevel\": expected int, found string", engine::LogLevel::Error));

  // Starts out non-null to show that a failed lookup clears the caller's pointer.
  std::shared_ptr<CarData> bad = std::make_shared<CarData>();
  EXPECT_FALSE(DataStoreExtensions::TryGetCustom<CarData>("BadCar", bad));
  EXPECT_EQ(bad, nullptr);

  // The result keeps the order of the requested keys, not that of the file, and skips the one that
  // fails.
  auto some = DataStoreExtensions::GetDataList<CarData>(std::vector<std::string>{"CarB", "BadCar", "CarA"});
  EXPECT_EQ(DataStoreExtensions::GetKeysList(some), (std::vector<std::string>{"CarB", "CarA"}));
}

TEST_F(DataStoreExtensionsTest, AKeyTheGameDataLacksStillGivesARecordOfSavedValues) {
  // A saved value lives under the key, an underscore and the field name, so this is the speed of
  // Truck9.
  prefs->SetFloat("Truck9_speed", 31.0f);
  std::shared_ptr<CarData> car;
  ASSERT_TRUE(DataStoreExtensions::TryGetCustom<CarData>("Truck9", car));
  EXPECT_EQ(car->Key, "Truck9");
  EXPECT_EQ(car->speed(), 31.0f);
  EXPECT_FALSE(car->isunlock());
  EXPECT_EQ(car->unLockItem(), nullptr);

  engine::LogCapture log(true);
  // ExistKey looks at the game data alone; the saved speed does not make Truck9 exist.
  EXPECT_FALSE(DataStoreExtensions::ExistKey("Truck9"));
  EXPECT_TRUE(log.Contains("Null Item Of Target Key:Truck9", engine::LogLevel::Error));
  log.Clear();
  EXPECT_TRUE(DataStoreExtensions::ExistKey("CarA"));
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(DataStoreExtensionsTest, FindingRecordsInAList) {
  auto a = Get<CarData>("CarA");
  auto b = Get<CarData>("CarB");
  auto keyless = std::make_shared<CarData>();
  // CarB stands at 2 and 4 to show that the first match wins. The null and the keyless record come
  // before the matches, so each full search logs both and goes on.
  const std::vector<std::shared_ptr<CarData>> list = {nullptr, keyless, b, a, b};

  struct Case {
    std::string key;
    int index;
    std::vector<std::string> errors;
  };
  const std::vector<Case> cases = {
      {"CarB", 2, {"Error : list[0] is null!", "Error : list[1] is null!"}},
      {"CarA", 3, {"Error : list[0] is null!", "Error : list[1] is null!"}},
      {"Nope", -1, {"Error : list[0] is null!", "Error : list[1] is null!"}},
      {"", -1, {"Data Key is null"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    engine::LogCapture log(true);
    EXPECT_EQ(DataStoreExtensions::GetElementIndex(list, c.key), c.index);
    std::vector<std::string> errors;
    for (const auto& entry : log.Entries()) errors.push_back(entry.text);
    EXPECT_EQ(errors, c.errors);
  }

  engine::LogCapture log(true);
  EXPECT_EQ(DataStoreExtensions::GetElementIndex(list, a), 3);
  EXPECT_EQ(DataStoreExtensions::GetElementIndex(list, std::shared_ptr<CarData>()), -1);
  // The keyless record is in the list at 1 and still gives -1: the search compares keys, not
  // pointers.
  EXPECT_EQ(DataStoreExtensions::GetElementIndex(list, keyless), -1);
  EXPECT_TRUE(log.Contains("Data Key is null"));

  EXPECT_EQ(DataStoreExtensions::TryGetCustom(list, "CarA"), a);
  std::shared_ptr<CarData> found = a;
  EXPECT_FALSE(DataStoreExtensions::TryGetCustom(list, "Nope", found));
  EXPECT_EQ(found, nullptr);

  EXPECT_TRUE(DataStoreExtensions::IsNullOrEmpty(std::shared_ptr<CarData>()));
  EXPECT_TRUE(DataStoreExtensions::IsNullOrEmpty(keyless));
  EXPECT_FALSE(DataStoreExtensions::IsNullOrEmpty(a));
}

TEST_F(DataStoreExtensionsTest, TheGameDataOpensOnceEvenAfterAFailure) {
  // Works because SetUp has not opened the game data yet; the first InitDataStore finds no file.
  RemoveAsset();
  prefs->SetInt("UserData_money", 7);
  engine::LogCapture log(true);
  DataStoreExtensions::InitDataStore();
  DataStoreExtensions::InitDataStore();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2) << "the file's error and \"Error initializing!\", once";
  EXPECT_TRUE(log.Contains("Error initializing!"));
  EXPECT_FALSE(DataStoreExtensions::initDataFlag);

  // Not retried once the file is there; records come from saved values and defaults.
  WriteAsset(kAsset);
  EXPECT_EQ(DataStoreExtensions::GetDataDictionary().Size(), 0u);
  auto user = Get<UserDataData>("UserData");
  // The 7 is the saved preference. Gold is 0 and not the 5 of the rewritten asset, which shows the
  // file was not read again.
  EXPECT_EQ(user->money(), 7);
  EXPECT_EQ(user->gold(), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

TEST_F(DataStoreExtensionsTest, TheGameDataOpensOnceWhenItSucceeds) {
  DataStoreExtensions::InitDataStore();
  // The file now has no items, so finding CarA afterwards proves that the second call kept the
  // data already open.
  WriteAsset(R"({"items":[]})");
  DataStoreExtensions::InitDataStore();
  EXPECT_TRUE(DataStoreExtensions::GetDataDictionary().Contains("CarA"));
}

TEST_F(DataStoreExtensionsTest, AMalformedGameDataIsACleanError) {
  // The line break puts the missing value on the second line, which the error must name as ":2:"
  // after the file's path.
  WriteAsset("{\"items\":[\n{\"key\":\"UserData\",\"schema\":\"UserData\",\"fields\":{\"money\":}}]}");
  engine::LogCapture log(true);
  EXPECT_EQ(DataStoreExtensions::GetDataDictionary().Size(), 0u);
  EXPECT_TRUE(log.Contains((folder / "gde_data.json").string() + ":2:"));
  EXPECT_TRUE(log.Contains("Error initializing!"));
  // The default 0 is read, as nothing was saved and the asset gave no items.
  EXPECT_EQ(Get<UserDataData>("UserData")->money(), 0);
}

}  // namespace
