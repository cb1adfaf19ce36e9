/*
 * Gives each test its own folder with a preference store and a game data store on top of it, and
 * points the static DataStoreExtensions at that store. SetUp writes the asset before Start creates
 * the stores, and Restart rebuilds both over the same folder so that saved values come back from
 * the file. DataStoreExtensions gets a plain pointer while the fixture keeps ownership, so
 * TearDown withdraws the pointer before the stores go.
 */
#pragma once

#include "core/data/DataStoreExtensions.h"
#include "engine/gamedata/GameDataStore.h"
#include "engine/storage/PreferenceStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

// A small game data with a preference store in a temporary folder, handed to the records instead of the runtime's.
// With `authoredAsset` the records read the game's own assets/gde_data.json instead.
class DataFixture : public ::testing::Test {
 protected:
  explicit DataFixture(bool authoredAsset = false) : authoredAsset(authoredAsset) {}

  // Some gaps are deliberate test material: BadCar has text where an int belongs, so it cannot
  // build, and U2 and CarB leave out fields that U1 and CarA have. Item order matters too, as key
  // lists are compared in file order.
  static constexpr const char* kAsset = R"({"items":[
{"key":"Coin","schema":"UnlockType","fields":{}},
{"key":"Vehicle","schema":"ItemType","fields":{}},
{"key":"U1","schema":"UnLockItem","fields":{"goodCount":3,"coin":100,"gold":0,"tokenKey":0,"info":"first",
  "unlockType":{"ref":"Coin"},"itemType":{"ref":"Vehicle"}}},
{"key":"U2","schema":"UnLockItem","fields":{"goodCount":-1,"coin":200,"unlockType":{"ref":"Coin"}}},
{"key":"PaintA1","schema":"Item","fields":{"isunlock":true,"money":0,"paintcolor":{"color":"FF0000FF"},
  "unLockItem":{"ref":"U1"}}},
{"key":"PaintA2","schema":"Item","fields":{"isunlock":false,"money":300,"paintcolor":{"color":"00FF00FF"}}},
{"key":"PaintA3","schema":"Item","fields":{"isunlock":false,"money":600,"paintcolor":{"color":"0000FFFF"}}},
{"key":"CarA","schema":"Car","fields":{"isunlock":true,"nowLevel":0,"speed":20.5,"icon":"a","unLockItem":{"ref":"U1"},
  "nowpaint":{"ref":"PaintA1"},"paint_list":{"refs":["PaintA1","PaintA2","PaintA3"]}}},
{"key":"CarB","schema":"Car","fields":{"isunlock":false,"speed":25,"unLockItem":{"ref":"U2"}}},
{"key":"BadCar","schema":"Car","fields":{"maxLevel":"five"}},
{"key":"Forklift_Level1","schema":"LevelData","fields":{"isunlock":true,"Time":60.0,
  "levelRewardItems":{"refs":["U1","U2"]}}},
{"key":"Forklift_Level2","schema":"LevelData","fields":{"Time":70.0}},
{"key":"Mode_Truck","schema":"ModeData","fields":{"isunlock":false,"nowlevel":1,"modeName":"Truck",
  "nowCar":{"ref":"CarA"},"nowLevelData":{"ref":"Forklift_Level1"},"Car_list":{"refs":["CarA","CarB"]}}},
{"key":"Scene1","schema":"SceneData","fields":{"isunlcok":false,"money":500,"sceneShowName":"Harbour"}},
{"key":"Achievement1","schema":"Achievement","fields":{"nowValue":0.0,"nowStage":"s1","stage_list":["s1","s2"]}},
{"key":"UserData","schema":"UserData","fields":{"money":100,"gold":5,"tokenKey":1,"nowlevel":1,
  "FreeModeUnockStarNumber":10,"nowcar":"CarA","nowScene":"Scene1","nowMode":"Mode_Truck"}}
]})";

  void SetUp() override {
    // mkdtemp replaces the six X characters in place, so the string holds the real folder name
    // only after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "worksite-records-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    if (!authoredAsset) WriteAsset(kAsset);
    Start();
  }
  void TearDown() override {
    // The order matters: first the static access lets go of the store, then the store goes, and
    // last the preferences it was built on.
    DataStoreExtensions::UseStore(nullptr);
    store.reset();
    prefs.reset();
    // The error code overload keeps a failed clean-up from throwing out of the teardown.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  // Replaces the whole file, and the temporary stream closes it at the end of the statement, so
  // the text can be read right after.
  void WriteAsset(const std::string& text) { std::ofstream(folder / "gde_data.json") << text; }
  void RemoveAsset() { std::filesystem::remove(folder / "gde_data.json"); }

  // As after a restart of the game: what was saved is read back from the file, and the game data opens anew.
  void Restart() {
    // Flushing comes first, since the new store sees just what reached the file. If it fails, the
    // old stores stay in use.
    ASSERT_TRUE(prefs->Flush());
    store.reset();
    prefs.reset();
    Start();
  }

  template <class T>
  static std::shared_ptr<T> Get(std::string_view key) {
    return DataStoreExtensions::TryGetCustom<T>(key);
  }

  // The saved keys among item key + "_" + field for the fields the item has in the game data.
  std::vector<std::string> SavedFieldKeys(const std::string& itemKey) {
    // The item must exist in the game data, as the result of Find is used directly.
    std::vector<std::string> saved;
    for (const auto& [field, value] : store->Find(itemKey)->fields)
      if (prefs->HasKey(itemKey + "_" + field)) saved.push_back(itemKey + "_" + field);
    return saved;
  }

  std::filesystem::path folder;
  // Declared before the store, which refers to it, so that it is also destroyed after it.
  std::unique_ptr<engine::PreferenceStore> prefs;
  std::unique_ptr<engine::GameDataStore> store;

 private:
  bool authoredAsset;
  void Start() {
    prefs = std::make_unique<engine::PreferenceStore>(folder / "prefs.db");
    store = std::make_unique<engine::GameDataStore>(
        *prefs, authoredAsset ? engine::GameDataStore::DefaultAssetsFolder() : folder);
    DataStoreExtensions::UseStore(store.get());
  }
};
