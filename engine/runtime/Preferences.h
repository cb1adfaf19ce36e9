#pragma once
// The preference store of the running game, reached from anywhere (like the usual engine's static preference API).
#include <string>
#include <string_view>

namespace engine {

class PreferenceStore;

class Preferences {
 public:
  static PreferenceStore& Store();
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static void Save();
};

}  // namespace engine
