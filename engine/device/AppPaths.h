#pragma once

#include <filesystem>

namespace engine {

// Where the game keeps its files.
struct AppPaths {
  std::filesystem::path dataDir;
  std::filesystem::path cacheDir;
  std::filesystem::path picturesDir;

  // The XDG folders of the user: $XDG_DATA_HOME/worksite-city, $XDG_CACHE_HOME/worksite-city and the pictures
  // folder ($XDG_PICTURES_DIR, else the one named in user-dirs.dirs, else ~/Pictures).
  static AppPaths FromEnvironment();
  // Everything under one folder (--data-dir): tests and CI keep their files out of the user's.
  static AppPaths FromDataDir(const std::filesystem::path& dir);

  std::filesystem::path PreferenceFile() const { return dataDir / "preferences.db"; }
};

}  // namespace engine
