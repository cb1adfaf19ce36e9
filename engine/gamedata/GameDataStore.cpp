/*
 * Loads one asset's items into an in-memory table and passes saved values to and from the
 * preference store. The two sides meet only in this object: the getters don't look at the table,
 * so the caller supplies the default, and opening another asset leaves saved values alone. Bools,
 * colours and lists are encoded on the way in and decoded on the way out, so each such setter must
 * stay in step with its getter.
 */
#include "engine/gamedata/GameDataStore.h"

#include "engine/core/Log.h"
#include "engine/gamedata/GameDataLoader.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include "WorksiteSourceDir.h"

namespace engine {

// The lambda holds a reference, so the preference store must outlive this object.
GameDataStore::GameDataStore(PreferenceStore& store, std::filesystem::path assetsFolder)
    : GameDataStore([&store]() -> PreferenceStore& { return store; }, std::move(assetsFolder)) {}

GameDataStore::GameDataStore(PreferenceSource source, std::filesystem::path assetsFolder)
    : preferences(std::move(source)), folder(std::move(assetsFolder)) {}

std::filesystem::path GameDataStore::DefaultAssetsFolder() {
  const char* fromEnvironment = std::getenv("WORKSITE_ASSETS");
  // A variable that is set but empty counts as unset.
  if (fromEnvironment && *fromEnvironment) return fromEnvironment;
  return std::filesystem::path(WORKSITE_SOURCE_DIR) / "assets";
}

bool GameDataStore::Open(std::string_view assetName) {
  // Loading into a local table is what keeps the current items intact when the file fails halfway.
  GameDataTable loaded;
  if (!GameDataLoader::LoadFile(folder / (std::string(assetName) + ".json"), loaded, lastError)) {
    Log::Error(lastError);
    return false;
  }
  // Replacing the table destroys the old items, so pointers from an earlier Find must not be used
  // after a successful Open.
  table = std::move(loaded);
  lastError.clear();
  return true;
}

bool GameDataStore::HasSaved(std::string_view key) const { return Preferences().HasKey(key); }

bool GameDataStore::GetBool(std::string_view key, bool defaultValue) const {
  // Any non-zero int reads as true, not just the 1 that SetBool writes.
  return Preferences().GetInt(key, defaultValue ? 1 : 0) != 0;
}

int GameDataStore::GetInt(std::string_view key, int defaultValue) const {
  return Preferences().GetInt(key, defaultValue);
}

float GameDataStore::GetFloat(std::string_view key, float defaultValue) const {
  return Preferences().GetFloat(key, defaultValue);
}

std::string GameDataStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return Preferences().GetString(key, defaultValue);
}

Color GameDataStore::GetColor(std::string_view key, Color defaultValue) const {
  Color color;
  // A missing key and text that is not a colour both end at the default.
  if (!HasSaved(key) || !ColorFromHex(Preferences().GetString(key), color)) return defaultValue;
  return color;
}

std::vector<std::string> GameDataStore::GetStringList(std::string_view key,
                                                      const std::vector<std::string>& defaultValue) const {
  if (!HasSaved(key)) return defaultValue;
  // With exceptions off, malformed text yields a discarded value, which is not an array and so
  // fails the next check.
  auto json = nlohmann::json::parse(Preferences().GetString(key), nullptr, /*allow_exceptions=*/false);
  if (!json.is_array()) return defaultValue;
  std::vector<std::string> list;
  for (const auto& entry : json) {
    // One wrong entry rejects the whole list: ["a",3] gives the default, not ["a"].
    if (!entry.is_string()) return defaultValue;
    list.push_back(entry.get<std::string>());
  }
  return list;
}

void GameDataStore::SetBool(std::string_view key, bool value) { Preferences().SetInt(key, value ? 1 : 0); }
void GameDataStore::SetInt(std::string_view key, int value) { Preferences().SetInt(key, value); }
void GameDataStore::SetFloat(std::string_view key, float value) { Preferences().SetFloat(key, value); }
void GameDataStore::SetString(std::string_view key, std::string_view value) { Preferences().SetString(key, value); }
void GameDataStore::SetColor(std::string_view key, Color value) { Preferences().SetString(key, ColorToHex(value)); }

// An empty list is saved as [] and so reads back as empty, not as the default.
void GameDataStore::SetStringList(std::string_view key, const std::vector<std::string>& value) {
  // Invalid UTF-8 becomes U+FFFD rather than an exception that would lose the whole list.
  Preferences().SetString(key, nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void GameDataStore::Remove(std::string_view key) { Preferences().DeleteKey(key); }

}  // namespace engine
