/*
 * Works out the data, cache and pictures folders from the user's environment or from one given
 * folder. Each XDG variable is tried first and a default below the home folder fills in when it is
 * missing. The configuration folder is resolved just to find user-dirs.dirs. Nothing is created on
 * disk here.
 */
#include "engine/device/AppPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

namespace engine {
namespace {

constexpr const char* kFolderName = "worksite-city";

// XDG says relative values are invalid and must be ignored, like unset ones.
std::filesystem::path AbsoluteEnv(const char* name) {
  const char* value = std::getenv(name);
  // An empty value is rejected as well, because its first character is the terminator.
  if (value == nullptr || value[0] != '/') {
    return {};
  }
  return value;
}

std::filesystem::path Home() {
  if (std::filesystem::path home = AbsoluteEnv("HOME"); !home.empty()) {
    return home;
  }
  // Covers processes started without HOME. The path copies pw_dir, which points to storage that a
  // later getpwuid call may overwrite.
  if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_dir != nullptr) {
    return user->pw_dir;
  }
  return "/tmp";
}

// The XDG_PICTURES_DIR line of user-dirs.dirs: XDG_PICTURES_DIR="$HOME/Pictures" or an absolute path in quotes.
std::filesystem::path PicturesFromUserDirs(const std::filesystem::path& configHome, const std::filesystem::path& home) {
  // If the file cannot be opened, the loop does not run and the empty result sends the caller to
  // its default.
  std::ifstream in(configHome / "user-dirs.dirs");
  std::string line;
  constexpr std::string_view prefix = "XDG_PICTURES_DIR=\"";
  while (std::getline(in, line)) {
    std::string_view text = line;
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
      text.remove_prefix(1);
    }
    if (!text.starts_with(prefix)) {
      continue;
    }
    text.remove_prefix(prefix.size());
    const std::size_t end = text.find('"');
    if (end == std::string_view::npos) {
      return {};
    }
    text = text.substr(0, end);
    if (text == "$HOME") {
      return home;
    }
    if (text.starts_with("$HOME/")) {
      // Skips the six characters of "$HOME/". Leaving the slash would make the right side
      // absolute, and operator/ would then discard home.
      return home / text.substr(6);
    }
    if (text.starts_with('/')) {
      return std::filesystem::path(text);
    }
    return {};
  }
  return {};
}

}  // namespace

AppPaths AppPaths::FromEnvironment() {
  const std::filesystem::path home = Home();
  std::filesystem::path dataHome = AbsoluteEnv("XDG_DATA_HOME");
  if (dataHome.empty()) {
    dataHome = home / ".local" / "share";
  }
  std::filesystem::path cacheHome = AbsoluteEnv("XDG_CACHE_HOME");
  if (cacheHome.empty()) {
    cacheHome = home / ".cache";
  }
  std::filesystem::path configHome = AbsoluteEnv("XDG_CONFIG_HOME");
  if (configHome.empty()) {
    configHome = home / ".config";
  }
  std::filesystem::path pictures = AbsoluteEnv("XDG_PICTURES_DIR");
  if (pictures.empty()) {
    pictures = PicturesFromUserDirs(configHome, home);
  }
  if (pictures.empty()) {
    pictures = home / "Pictures";
  }
  // The pictures folder gets no subfolder of the game's own.
  return AppPaths{dataHome / kFolderName, cacheHome / kFolderName, pictures};
}

AppPaths AppPaths::FromDataDir(const std::filesystem::path& dir) {
  return AppPaths{dir, dir / "cache", dir / "pictures"};
}

}  // namespace engine
