/*
 * Checks how JSON text becomes a table of game data items and how a store serves such a table
 * together with saved values. The loader tests pass text straight to GameDataLoader::Parse and
 * look at the table or at the error message. The store tests write a JSON file into a temporary
 * assets folder, open it by name without the extension, and read or write the PreferenceStore
 * directly to see how saved values are encoded. In both halves a failed load must leave the
 * earlier items in place.
 */
#include "engine/gamedata/GameDataLoader.h"
#include "engine/gamedata/GameDataStore.h"

#include "engine/core/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>
#include "WorksiteSourceDir.h"

namespace engine {
namespace {

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failed
// parse the caller still gets the table, so it has to check its lookups itself.
GameDataTable Parse(const std::string& text) {
  GameDataTable table;
  std::string error;
  EXPECT_TRUE(GameDataLoader::Parse(text, "test.json", table, error)) << error;
  return table;
}

// The fields are raw JSON members without braces, and nothing is escaped: Item("a", "S", "") gives
// {"key":"a","schema":"S","fields":{}}.
std::string Item(const std::string& key, const std::string& schema, const std::string& fields) {
  return R"({"key":")" + key + R"(","schema":")" + schema + R"(","fields":{)" + fields + "}}";
}

TEST(GameDataLoaderTest, EveryValueKind) {
  struct Case {
    std::string json;
    GameDataValue expected;
  };
  // A plain array is a list of strings, while references and colours need an object with one
  // tagging member. Colour digits are read in pairs, in either case, in the order of the Color
  // arguments: 80 is 128 and 40 is 64, each divided by 255.
  const std::vector<Case> cases = {
      {"true", true},
      {"-12", -12},
      {"2147483647", 2147483647},
      {"12.5", 12.5f},
      {"1e2", 100.0f},  // an exponent makes it a float, whatever its value
      {R"("text")", std::string("text")},
      {R"("")", std::string()},
      {R"({"color":"FF800040"})", Color(1.0f, 128 / 255.0f, 0.0f, 64 / 255.0f)},
      {R"({"color":"ff800040"})", Color(1.0f, 128 / 255.0f, 0.0f, 64 / 255.0f)},
      {R"({"ref":"Truck1"})", GameDataRef{"Truck1"}},
      {R"(["a","b"])", std::vector<std::string>{"a", "b"}},
      {R"([])", std::vector<std::string>{}},
      {R"({"refs":["x","y"]})", GameDataRefList{{"x", "y"}}},
      {R"({"refs":[]})", GameDataRefList{}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    GameDataTable table = Parse(R"({"items":[)" + Item("k", "S", R"("v":)" + c.json) + "]}");
    const GameDataItem* item = table.Find("k");
    // The two ASSERT lines stop the test before a null pointer is used below.
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->Find("v"), nullptr);
    // Comparing the variant index first tells a wrong kind from a wrong value, and the message
    // names the kind that was found.
    EXPECT_EQ(item->Find("v")->index(), c.expected.index()) << GameDataKindName(*item->Find("v"));
    EXPECT_TRUE(*item->Find("v") == c.expected);
  }
}

TEST(GameDataLoaderTest, KeepsTheFileOrderPerSchema) {
  GameDataTable table = Parse(R"({"items":[)" + Item("b", "Car", "") + "," + Item("a", "Item", "") + "," +
                              Item("c", "Car", "") + "," + Item("UserData", "UserData", "") + "]}");
  EXPECT_EQ(table.Keys(), (std::vector<std::string>{"b", "a", "c", "UserData"}));
  // The filtered list keeps the file order too: "b" and "c" stay in sequence although "a" of
  // another schema stands between them.
  EXPECT_EQ(table.KeysOf("Car"), (std::vector<std::string>{"b", "c"}));
  // An unknown schema gives an empty list and an unknown key a null pointer; neither is an error.
  EXPECT_TRUE(table.KeysOf("Nothing").empty());
  EXPECT_EQ(table.Find("a")->schema, "Item");
  EXPECT_EQ(table.Find("missing"), nullptr);
}

TEST(GameDataLoaderTest, FaultsNameTheFileAndThePosition) {
  struct Case {
    std::string text;
    std::string position;  // expected in the message after "test.json"
  };
  // Text that is not JSON is reported by line and column: 2:15 is the second comma on the second
  // line. Valid JSON with wrong content is reported by its path, with items counted from 0.
  // 2147483648 is one above the largest 32-bit int, and 1e39 is beyond the largest float, about
  // 3.4e38.
  const std::vector<Case> cases = {
      {"{\"items\":[\n  {\"key\": \"a\",,}\n]}", "test.json:2:15"},
      {"", "test.json:1:1"},
      {R"({"items":[)" + Item("a", "S", "") + "," + Item("a", "S", "") + "]}", "/items/1/key: duplicate"},
      {R"({"items":[)" + Item("a", "S", R"("v":null)") + "]}", "/items/0/fields/v"},
      {R"({"items":[)" + Item("a", "S", R"("v":{"colour":"FFFFFFFF"})") + "]}", "/items/0/fields/v"},
      {R"({"items":[)" + Item("a", "S", R"("v":{"color":"FFFFFF"})") + "]}", "/items/0/fields/v/color"},
      {R"({"items":[)" + Item("a", "S", R"("v":{"color":"GGGGGGGG"})") + "]}", "/items/0/fields/v/color"},
      {R"({"items":[)" + Item("a", "S", R"("v":2147483648)") + "]}", "/items/0/fields/v: int out of"},
      {R"({"items":[)" + Item("a", "S", R"("v":1e39)") + "]}", "/items/0/fields/v: float out of"},
      {R"({"items":[)" + Item("a", "S", R"("v":["x",1])") + "]}", "/items/0/fields/v/1"},
      {R"({"items":[)" + Item("a", "S", R"("v":{"refs":"x"})") + "]}", "/items/0/fields/v/refs"},
      {R"({"items":[{"key":"a","fields":{}}]})", "/items/0: an item needs"},
      {R"({"items":[{"key":"","schema":"S","fields":{}}]})", "/items/0/key: the item key is empty"},
      {R"({"items":{}})", "/: the document"},
      // Nested past the limit: refused before it is read, however deep (30,000 levels used to overflow the stack).
      {R"({"items":[)" + Item("a", "S", R"("v":)" + std::string(300, '[') + std::string(300, ']')) + "]}",
       "test.json: nested deeper than 256 levels"},
      {std::string(30000, '[') + std::string(30000, ']'), "test.json: nested deeper than 256 levels"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    GameDataTable table;
    // An item put in beforehand makes it visible if a failed parse clears or changes the table.
    table.Add("kept", {});
    std::string error;
    EXPECT_FALSE(GameDataLoader::Parse(c.text, "test.json", table, error));
    // Only a fragment is searched for, so the rest of the wording may change without breaking the
    // test.
    EXPECT_NE(error.find(c.position), std::string::npos) << error;
    // Nothing of the faulty text replaces what the table held.
    EXPECT_EQ(table.Keys(), std::vector<std::string>{"kept"});
  }
}

// A temporary assets folder with its own preference store.
class GameDataStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "worksite-gamedata-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    // The preferences come first because the store is built on them.
    prefs = std::make_unique<PreferenceStore>(folder / "prefs.db");
    store = std::make_unique<GameDataStore>(*prefs, folder);
  }
  void TearDown() override {
    // Taken down in the reverse order of SetUp: the store before the preferences it was given, and
    // the folder last, after the preference store that has its file there.
    store.reset();
    prefs.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  // Opening the stream truncates the file, so a second call replaces the first text; the temporary
  // closes it before the next statement.
  void WriteAsset(const std::string& text) { std::ofstream(folder / "gde_data.json") << text; }

  std::filesystem::path folder;
  std::unique_ptr<PreferenceStore> prefs;
  std::unique_ptr<GameDataStore> store;
};

TEST_F(GameDataStoreTest, AFaultyFileKeepsTheItemsItHadAndIsLogged) {
  WriteAsset(R"({"items":[)" + Item("UserData", "UserData", R"("money":5)") + "]}");
  ASSERT_TRUE(store->Open("gde_data"));
  // The second line is "{]}", and the parser stops at its second character, hence the position 2:2
  // expected in the log.
  WriteAsset(R"({"items":[)" + Item("Other", "UserData", "") + ",\n{]}");

  LogCapture log(true);
  EXPECT_FALSE(store->Open("gde_data"));
  const std::string file = (folder / "gde_data.json").string();
  EXPECT_TRUE(log.Contains(file + ":2:2", LogLevel::Error)) << store->LastError();
  // The table still holds the item from the first, successful Open and nothing of "Other".
  EXPECT_EQ(store->Table().Keys(), std::vector<std::string>{"UserData"});

  EXPECT_FALSE(store->Open("no_such_asset"));
  EXPECT_TRUE(log.Contains("no_such_asset.json: cannot be read"));
}

TEST_F(GameDataStoreTest, SavedValuesUseTheDocumentedEncodings) {
  store->SetBool("b", true);
  store->SetColor("c", Color(1.0f, 0.5f, 0.0f, 0.25f));
  store->SetStringList("l", {"a", "b \"quoted\"", ""});
  // These read the preferences directly, so the stored form is checked by itself and not only by a
  // round trip through the store.
  EXPECT_EQ(prefs->GetInt("b"), 1);
  // Each channel is rounded to 8 bits: 0.5 * 255 = 127.5 becomes 128, or 80 in hex, and 0.25 * 255
  // = 63.75 becomes 64, or 40.
  EXPECT_EQ(prefs->GetString("c"), "FF800040");
  EXPECT_EQ(prefs->GetString("l"), R"(["a","b \"quoted\"",""])");

  EXPECT_TRUE(store->GetBool("b", false));
  // The colour comes back as 128/255 and 64/255, not as the 0.5 and 0.25 that were set, because
  // the rounded digits are all that was kept.
  EXPECT_TRUE(store->GetColor("c", Color::Clear()) == Color(1.0f, 128 / 255.0f, 0.0f, 64 / 255.0f));
  EXPECT_EQ(store->GetStringList("l", {}), (std::vector<std::string>{"a", "b \"quoted\"", ""}));
  // A saved empty list is a value of its own and must not be taken for a missing one, which would
  // give the default.
  store->SetStringList("empty", {});
  EXPECT_TRUE(store->HasSaved("empty"));
  EXPECT_TRUE(store->GetStringList("empty", {"default"}).empty());

  store->Remove("c");
  EXPECT_FALSE(store->HasSaved("c"));
}

TEST_F(GameDataStoreTest, UndecodableSavedValuesReadAsTheDefault) {
  // Each entry fails in its own way: eight characters that are not hex, only six hex digits, valid
  // JSON with numbers for strings, an array that is not closed, and a float where another type is
  // asked for.
  prefs->SetString("colour", "not hex!");
  prefs->SetString("short", "FFFFFF");
  prefs->SetString("list", "[1,2]");
  prefs->SetString("notJson", "[\"a\"");
  prefs->SetFloat("wrongType", 2.0f);
  const Color fallback(0.1f, 0.2f, 0.3f, 0.4f);
  EXPECT_TRUE(store->GetColor("colour", fallback) == fallback);
  EXPECT_TRUE(store->GetColor("short", fallback) == fallback);
  EXPECT_TRUE(store->GetColor("absent", fallback) == fallback);
  EXPECT_EQ(store->GetStringList("list", {"d"}), std::vector<std::string>{"d"});
  EXPECT_EQ(store->GetStringList("notJson", {"d"}), std::vector<std::string>{"d"});
  EXPECT_EQ(store->GetStringList("wrongType", {"d"}), std::vector<std::string>{"d"});
  EXPECT_TRUE(store->GetBool("wrongType", true));
  EXPECT_EQ(store->GetString("wrongType", "d"), "d");
}

TEST(GameDataStoreDefaults, AssetsFolderComesFromTheEnvironmentOrTheSourceTree) {
  const char* before = std::getenv("WORKSITE_ASSETS");
  // Copied before setenv, which may invalidate the text behind the pointer; afterwards the pointer
  // is only tested for null.
  const std::string saved = before ? before : "";
  setenv("WORKSITE_ASSETS", "/somewhere/assets", 1);
  EXPECT_EQ(GameDataStore::DefaultAssetsFolder(), std::filesystem::path("/somewhere/assets"));
  unsetenv("WORKSITE_ASSETS");
  EXPECT_EQ(GameDataStore::DefaultAssetsFolder(), std::filesystem::path(WORKSITE_SOURCE_DIR) / "assets");
  // A variable that was not set before needs no step here, since it has just been unset.
  if (before) setenv("WORKSITE_ASSETS", saved.c_str(), 1);
}

}  // namespace
}  // namespace engine
