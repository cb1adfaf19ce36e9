#pragma once
// The game-data store: the read-only items of a game-data asset (format in GameDataLoader.h) and the player's saved
// values in the preference store, which override the items' values field by field.
//
// Saved values use the preference store's int, float and string values:
//   bool             int, 1 or 0
//   int, float       int, float
//   string           string
//   colour           string "RRGGBBAA", hex, 8 bits a channel
//   list of strings  string, a JSON array of strings (["a","b"])
// A saved value of another type or that does not decode reads as the default.

#include "engine/core/Color.h"
#include "engine/gamedata/GameDataTable.h"
#include "engine/storage/PreferenceStore.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameDataStore {
 public:
  // Asked on every access, so the store follows the runtime when it replaces its preference store.
  using PreferenceSource = std::function<PreferenceStore&()>;

  explicit GameDataStore(PreferenceStore& preferences, std::filesystem::path assetsFolder = DefaultAssetsFolder());
  explicit GameDataStore(PreferenceSource preferences, std::filesystem::path assetsFolder = DefaultAssetsFolder());

  // $WORKSITE_ASSETS when set, else the source tree's assets folder.
  static std::filesystem::path DefaultAssetsFolder();

  // Loads "<assets folder>/<name>.json". On failure logs the error with file and position, keeps the items it had
  // and returns false.
  bool Open(std::string_view assetName);
  const std::string& LastError() const { return lastError; }
  const std::filesystem::path& AssetsFolder() const { return folder; }

  const GameDataTable& Table() const { return table; }
  const GameDataItem* Find(std::string_view key) const { return table.Find(key); }
  std::vector<std::string> KeysOf(std::string_view schema) const { return table.KeysOf(schema); }

  bool HasSaved(std::string_view key) const;
  bool GetBool(std::string_view key, bool defaultValue) const;
  int GetInt(std::string_view key, int defaultValue) const;
  float GetFloat(std::string_view key, float defaultValue) const;
  std::string GetString(std::string_view key, std::string_view defaultValue) const;
  Color GetColor(std::string_view key, Color defaultValue) const;
  std::vector<std::string> GetStringList(std::string_view key, const std::vector<std::string>& defaultValue) const;

  void SetBool(std::string_view key, bool value);
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void SetColor(std::string_view key, Color value);
  void SetStringList(std::string_view key, const std::vector<std::string>& value);
  void Remove(std::string_view key);

  PreferenceStore& Preferences() const { return preferences(); }

 private:
  PreferenceSource preferences;
  std::filesystem::path folder;
  GameDataTable table;
  std::string lastError;
};

}  // namespace engine
