// The game data belongs to the runtime: a game started on another assets folder reads that folder's items.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/data/DataStoreExtensions.h"
#include "core/data/UserDataData.h"
#include "engine/testing/RuntimeFixture.h"

namespace {

class RuntimeGameData : public engine::testing::RuntimeFixture {
 protected:
  // An assets folder whose game data has only the player's record, with this many coins.
  std::filesystem::path AssetsWithMoney(const std::string& name, int money) {
    std::filesystem::path folder = assets.path() / name;
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "gde_data.json")
        << R"({"items":[{"key":"UserData","schema":"UserData","fields":{"money":)" << money << "}}]}";
    return folder;
  }
  static int Money() {
    auto user = DataStoreExtensions::TryGetCustom<UserDataData>("UserData");
    return user ? user->money() : -1;
  }
  engine::testing::TempDir assets;
};

TEST_F(RuntimeGameData, EachRuntimeReadsItsOwnAssetsFolder) {
  UseAssets(AssetsWithMoney("first", 100));
  EXPECT_EQ(Money(), 100);
  UseAssets(AssetsWithMoney("second", 7));
  EXPECT_EQ(Money(), 7) << "the second game read the first one's game data";
}

TEST_F(RuntimeGameData, SavedValuesStayWithTheRuntimesPreferences) {
  UseAssets(AssetsWithMoney("first", 100));
  DataStoreExtensions::TryGetCustom<UserDataData>("UserData")->money(250);
  Restart();
  EXPECT_EQ(Money(), 250) << "the same data folder keeps the saved value across a restart";
}

}  // namespace
