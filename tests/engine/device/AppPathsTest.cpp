/*
 * Checks where the application puts its data, cache, pictures and preference file, either under
 * one given folder or as worked out from the XDG environment. The environment test is driven by a
 * table: each row sets variables and may write a user-dirs.dirs file, then
 * AppPaths::FromEnvironment is called and its paths are compared. HOME points to the test's
 * temporary folder, so each row is independent of the home folder of the person running it. All
 * setup has to be done before FromEnvironment is called.
 */
#include "engine/device/AppPaths.h"

#include "tests/engine/device/ScopedEnvironment.h"
#include "tests/engine/device/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <ostream>
#include <string>

namespace engine {
namespace {

TEST(AppPathsTest, FromDataDirKeepsEverythingUnderIt) {
  const AppPaths paths = AppPaths::FromDataDir("/run/test-data");
  EXPECT_EQ(paths.dataDir, "/run/test-data");
  EXPECT_EQ(paths.cacheDir, "/run/test-data/cache");
  EXPECT_EQ(paths.picturesDir, "/run/test-data/pictures");
  EXPECT_EQ(paths.PreferenceFile(), "/run/test-data/preferences.db");
}

// One row of the table: the environment to set up, followed by the paths expected from it. The
// expected paths may start with "~" as well, because they are expanded in the same way as the
// variables.
struct EnvironmentCase {
  const char* name;
  // Variable values; "~" at the start stands for the fake home folder.
  std::map<std::string, std::string> variables;
  // The contents of ~/.config/user-dirs.dirs, none when empty.
  std::string userDirs;
  std::string data;
  std::string cache;
  std::string pictures;
  // GoogleTest finds this function through the argument type and prints the row's name in its
  // messages instead of the raw bytes of the struct.
  friend void PrintTo(const EnvironmentCase& value, std::ostream* out) { *out << value.name; }
};

class AppPathsEnvironmentTest : public TempFolder, public ::testing::WithParamInterface<EnvironmentCase> {
 protected:
  // Only a leading "~" is replaced: "~/conf" becomes the temporary folder followed by "/conf",
  // while "/pics" and "data" come back unchanged.
  std::string Expand(const std::string& text) const {
    return text.starts_with("~") ? folder.string() + text.substr(1) : text;
  }
};

TEST_P(AppPathsEnvironmentTest, FollowsXdg) {
  const EnvironmentCase& testCase = GetParam();
  ScopedEnvironment environment;
  environment.Set("HOME", folder.string());
  // The machine running the test may have these set, which would override the defaults under test.
  // They are cleared before the row's own values are applied; the other way round, those values
  // would be lost.
  for (const char* name : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_PICTURES_DIR"}) {
    environment.Unset(name);
  }
  for (const auto& [name, value] : testCase.variables) {
    environment.Set(name, Expand(value));
  }
  if (!testCase.userDirs.empty()) {
    // The file has to be where the code under test will look, so a row that moves XDG_CONFIG_HOME
    // also moves the file; otherwise it goes to .config in the fake home.
    std::filesystem::path config = testCase.variables.contains("XDG_CONFIG_HOME")
                                       ? std::filesystem::path(Expand(testCase.variables.at("XDG_CONFIG_HOME")))
                                       : folder / ".config";
    // Opening an output stream does not create missing folders, so without this the file would
    // silently not be written.
    std::filesystem::create_directories(config);
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the paths are read.
    std::ofstream(config / "user-dirs.dirs") << testCase.userDirs;
  }

  const AppPaths paths = AppPaths::FromEnvironment();
  EXPECT_EQ(paths.dataDir, Expand(testCase.data));
  EXPECT_EQ(paths.cacheDir, Expand(testCase.cache));
  EXPECT_EQ(paths.picturesDir, Expand(testCase.pictures));
  EXPECT_EQ(paths.PreferenceFile(), Expand(testCase.data) + "/preferences.db");
}

// $HOME is plain text here, and the reader of the file has to expand it. The comment line and the
// desktop entry must be skipped on the way to the pictures entry.
constexpr const char* kUserDirs =
    "# written by xdg-user-dirs-update\n"
    "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
    "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";

// The application's folder name is added to the data and cache folders but not to the pictures
// folder: "/xdg/data" becomes "/xdg/data/worksite-city", while "/pics" stays as it is. For
// pictures, an absolute variable wins over user-dirs.dirs, which wins over ~/Pictures. Row names
// become part of the test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppPathsEnvironmentTest,
    ::testing::Values(
        EnvironmentCase{"HomeOnly", {}, "", "~/.local/share/worksite-city", "~/.cache/worksite-city", "~/Pictures"},
        EnvironmentCase{
            "XdgVariables",
            {{"XDG_DATA_HOME", "/xdg/data"}, {"XDG_CACHE_HOME", "/xdg/cache"}, {"XDG_PICTURES_DIR", "/pics"}},
            "",
            "/xdg/data/worksite-city",
            "/xdg/cache/worksite-city",
            "/pics"},
        // Relative values are invalid under XDG and fall back to the defaults.
        EnvironmentCase{"RelativeValuesIgnored",
                        {{"XDG_DATA_HOME", "data"}, {"XDG_CACHE_HOME", "cache"}, {"XDG_PICTURES_DIR", "pics"}},
                        "",
                        "~/.local/share/worksite-city",
                        "~/.cache/worksite-city",
                        "~/Pictures"},
        EnvironmentCase{
            "UserDirsFile", {}, kUserDirs, "~/.local/share/worksite-city", "~/.cache/worksite-city", "~/Bilder"},
        EnvironmentCase{"UserDirsUnderXdgConfigHome",
                        {{"XDG_CONFIG_HOME", "~/conf"}},
                        "XDG_PICTURES_DIR=\"/srv/photos\"\n",
                        "~/.local/share/worksite-city",
                        "~/.cache/worksite-city",
                        "/srv/photos"},
        EnvironmentCase{"VariableBeatsUserDirsFile",
                        {{"XDG_PICTURES_DIR", "/from/variable"}},
                        kUserDirs,
                        "~/.local/share/worksite-city",
                        "~/.cache/worksite-city",
                        "/from/variable"}),
    [](const ::testing::TestParamInfo<EnvironmentCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
