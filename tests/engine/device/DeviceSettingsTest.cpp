/*
 * Checks the Device object and the file helpers against a real temporary folder. Device reads its
 * settings from app.json and its storage paths from AppPaths, and lets a test replace the link
 * launcher and the clock, so nothing is opened and time can stand still. The file tests write real
 * files and then look at contents, listing, permissions and links. Failures are expected as return
 * values with an optional error text. Tests that change TZ must call tzset afterwards for the
 * change to count.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <thread>

#include "engine/core/LogCapture.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "tests/engine/device/ScopedEnvironment.h"
#include "tests/engine/device/TempFolder.h"

namespace engine {
namespace {

class DeviceSettingsTest : public TempFolder {
 protected:
  // Each call replaces the whole file, and the temporary stream closes at the end of the
  // statement, so LoadSettings can read the text straight away.
  void WriteSettings(const std::string& json) { std::ofstream(folder / "app.json") << json; }
};

TEST_F(DeviceSettingsTest, ApplicationSettingsComeFromTheAssets) {
  // The 7 in the list is no application name; it must be passed over without losing the valid
  // entry before it.
  WriteSettings(R"({"productName": "Worksite City Test", "identifier": "city.worksite.test",
                    "installedApps": ["com.example.other", 7]})");
  Device device(AppPaths::FromDataDir(folder / "data"));
  EXPECT_TRUE(device.LoadSettings(folder));
  EXPECT_EQ(device.ProductName(), "Worksite City Test");
  EXPECT_EQ(device.Identifier(), "city.worksite.test");
  EXPECT_EQ(device.CompanyName(), "Worksite City") << "a missing member keeps its default";
  EXPECT_TRUE(device.IsAppInstalled("com.example.other"));
  // The application's own identifier is not counted as installed unless the list names it.
  EXPECT_FALSE(device.IsAppInstalled("city.worksite.test"));
  // Streaming assets lie beside app.json in the folder given to LoadSettings, while the cache
  // comes from the AppPaths given to the constructor.
  EXPECT_EQ(device.StreamingAssetsPath(), folder / "streaming");
  EXPECT_EQ(device.TemporaryCachePath(), folder / "data" / "cache");
}

TEST_F(DeviceSettingsTest, BadSettingsAreReportedAndChangeNothing) {
  // Four ways to be wrong: no JSON at all, JSON that is not an object, an empty name, and a name
  // of the wrong type. Each one keeps the default name and logs an error.
  for (const char* json : {"not json", "[1, 2]", R"({"productName": ""})", R"({"productName": 5})"}) {
    WriteSettings(json);
    LogCapture log;
    Device device(AppPaths::FromDataDir(folder / "data"));
    device.LoadSettings(folder);
    EXPECT_EQ(device.ProductName(), "Worksite City") << json;
    EXPECT_TRUE(log.Contains("Device:", LogLevel::Error)) << json;
  }
  // The last bad file is still there from the loop and has to go, so that the next device meets a
  // missing file rather than a faulty one.
  std::filesystem::remove(folder / "app.json");
  Device device(AppPaths::FromDataDir(folder / "data"));
  EXPECT_FALSE(device.LoadSettings(folder));
  EXPECT_FALSE(device.IsAppInstalled("anything")) << "nothing is installed by default";
}

TEST_F(DeviceSettingsTest, StoreLinksOpenAsWebPages) {
  ScopedEnvironment environment;
  environment.Set("DISPLAY", ":0");
  Device device(AppPaths::FromDataDir(folder));
  std::vector<std::string> opened;
  // Recording the links replaces opening them. The lambda holds a reference to the vector, which
  // is therefore declared first and outlives the calls.
  device.SetUrlLauncher([&](const std::string& url) { opened.push_back(url); });
  struct Case {
    std::string link, page;
  };
  // The market scheme is matched without regard to case, and all that follows it is carried over,
  // including further parameters. Web links pass unchanged. Any other scheme, or empty text, gives
  // an empty result and must not reach the launcher.
  const Case cases[] = {
      {"market://details?id=com.example.game&ref=x",
       "https://play.google.com/store/apps/details?id=com.example.game&ref=x"},
      {"MARKET://details?id=a", "https://play.google.com/store/apps/details?id=a"},
      {"https://example.com/games", "https://example.com/games"},
      {"javascript:alert(1)", ""},
      {"file:///etc/passwd", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    // Cleared for each row, so the comparison also shows that a link is launched exactly once or
    // not at all.
    opened.clear();
    EXPECT_EQ(device.OpenStoreLink(c.link), c.page) << c.link;
    EXPECT_EQ(opened, c.page.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.page}) << c.link;
  }
}

TEST_F(DeviceSettingsTest, OrientationRequestsAreKeptWhileTheWindowStaysLandscape) {
  Device device(AppPaths::FromDataDir(folder));
  device.SetOrientation(ScreenOrientation::Portrait);
  device.autorotateToPortrait = false;
  EXPECT_EQ(device.RequestedOrientation(), ScreenOrientation::Portrait);
  EXPECT_FALSE(device.autorotateToPortrait);
  // The request is only stored; the actual orientation is reported separately and does not follow
  // it.
  EXPECT_EQ(device.Orientation(), ScreenOrientation::LandscapeLeft);
  device.SetScreenSleepTimeout(SleepTimeout::NeverSleep);
  EXPECT_EQ(device.ScreenSleepTimeout(), SleepTimeout::NeverSleep);
}

TEST_F(DeviceSettingsTest, WallClockCanBeReplacedAndReadsOnTheLocalCalendar) {
  ScopedEnvironment environment;
  environment.Set("TZ", "UTC");
  // The C library keeps the time zone it has read, so a change to TZ takes effect for certain only
  // after tzset.
  tzset();
  Device device(AppPaths::FromDataDir(folder));
  using namespace std::chrono;
  // 2024-12-31 23:59:58.250 UTC: the last day of a leap year.
  const system_clock::time_point moment =
      sys_days{year{2024} / 12 / 31} + hours{23} + minutes{59} + seconds{58} + milliseconds{250};
  device.SetTimeSource([&] { return moment; });
  // The year 2025 starts at 1735689600 seconds after the epoch; two seconds less plus 250 ms gives
  // this value.
  EXPECT_EQ(device.UtcMilliseconds(), 1735689598250);
  const LocalDateTime local = device.LocalNow();
  EXPECT_EQ(local.year, 2024);
  EXPECT_EQ(local.month, 12);
  EXPECT_EQ(local.day, 31);
  EXPECT_EQ(local.dayOfYear, 366);
  EXPECT_EQ(local.millisecond, 250);
  EXPECT_EQ(local.LongTimeString(), "23:59:58");
  // The sign in a POSIX zone is what must be added to local time to reach UTC, so -9 means nine
  // hours ahead.
  environment.Set("TZ", "JST-9");  // nine hours ahead, without the zone database
  tzset();
  // 23:59:58 plus nine hours is 08:59:58 on 1 January, so the day of the year starts again at 1.
  EXPECT_EQ(device.LocalNow().dayOfYear, 1) << "already the next year in Tokyo";
  // An empty function brings back the system clock, which is later than the fixed moment.
  device.SetTimeSource({});
  EXPECT_GT(device.UtcMilliseconds(), 1735689598250);
  environment.Unset("TZ");
  // Makes the C library drop the Tokyo offset, which could otherwise still apply in later tests.
  tzset();
}

TEST(UtcMoment, ReadsOnlyTheFullFormOfARealMoment) {
  using namespace std::chrono;
  const auto moment = ParseUtcMoment("2024-02-29T23:59:59Z");
  // Stops the test here on failure, because the next line dereferences the optional.
  ASSERT_TRUE(moment);
  EXPECT_EQ(*moment, sys_days{year{2024} / 2 / 29} + hours{23} + minutes{59} + seconds{59});
  EXPECT_EQ(ParseUtcMoment("1970-01-01T00:00:00Z")->time_since_epoch().count(), 0);
  // The bad texts fall into groups: missing parts, a wrong separator or width, something other
  // than a final Z, and fields out of range. Dates are checked against the calendar, so 29
  // February fails in 2025 although it passed for 2024. Hour 24 and second 60 are refused too.
  for (const char* bad : {"", "2026-03-14", "2026-03-14T09:26:53", "2026-03-14 09:26:53Z", "2026-3-14T09:26:53Z",
                          "2026-03-14T09:26:53+01", "2026-03-14T09:26:53Zx", "2025-02-29T00:00:00Z",
                          "2026-13-01T00:00:00Z", "2026-00-10T00:00:00Z", "2026-04-31T00:00:00Z",
                          "2026-03-14T24:00:00Z", "2026-03-14T09:60:00Z", "2026-03-14T09:26:60Z",
                          "2026-03-1aT09:26:53Z"})
    EXPECT_FALSE(ParseUtcMoment(bad)) << bad;
}

TEST_F(DeviceSettingsTest, FileHelpersWriteListAndDelete) {
  const auto cache = folder / "cachePromot";
  ASSERT_TRUE(Files::CreateDirectory(cache));
  EXPECT_TRUE(Files::DirectoryExists(cache));
  const std::vector<std::uint8_t> bytes = {1, 2, 3, 0, 255};
  ASSERT_TRUE(Files::WriteAllBytes(cache / "2_17.png", bytes));
  // One byte replaces five, so any old bytes left behind would show up in the read further down.
  ASSERT_TRUE(Files::WriteAllBytes(cache / "2_17.png", std::vector<std::uint8_t>{9}));  // replaced whole
  ASSERT_TRUE(Files::WriteAllBytes(cache / "1_4.mp4", bytes));
  Files::CreateDirectory(cache / "sub");
  const auto listed = Files::ListFiles(cache);
  ASSERT_TRUE(listed);
  // The files were created in the opposite order, so this also checks that the list is sorted by
  // path.
  EXPECT_EQ(*listed, (std::vector<std::filesystem::path>{cache / "1_4.mp4", cache / "2_17.png"}))
      << "files only, no folders and no temporary files left behind";
  EXPECT_EQ(*Files::ReadAllBytes(cache / "2_17.png"), std::vector<std::uint8_t>{9});
  const auto written = Files::LastWriteTime(cache / "1_4.mp4");
  ASSERT_TRUE(written);
  // The file's time is given on the same clock as now(), so the two can be compared directly.
  EXPECT_LE(*written, Files::Clock::now());
  EXPECT_TRUE(Files::LastAccessTime(cache / "1_4.mp4"));
  EXPECT_TRUE(Files::Delete(cache / "1_4.mp4"));
  EXPECT_TRUE(Files::Delete(cache / "1_4.mp4")) << "already gone counts as deleted";
  EXPECT_FALSE(Files::FileExists(cache / "1_4.mp4"));
}

TEST_F(DeviceSettingsTest, FileHelperFailuresSayWhy) {
  std::string error;
  EXPECT_FALSE(Files::ListFiles(folder / "none", &error));
  EXPECT_NE(error.find("Cannot list folder"), std::string::npos) << error;
  // Writing does not create the missing parent folder; callers have to do that first.
  EXPECT_FALSE(Files::WriteAllBytes(folder / "none" / "x.png", std::vector<std::uint8_t>{1}, &error));
  EXPECT_NE(error.find("Cannot write"), std::string::npos) << error;
  EXPECT_FALSE(Files::ReadAllBytes(folder / "none.png", &error));
  EXPECT_FALSE(Files::LastWriteTime(folder / "none.png", &error));
  // std::filesystem::remove would also take away an empty folder, so the helper has to tell the
  // two apart.
  EXPECT_FALSE(Files::Delete(folder, &error)) << "a folder is not deleted as a file";
  std::ofstream(folder / "file") << "x";
  EXPECT_FALSE(Files::CreateDirectory(folder / "file", &error)) << "a file stands in the way";
}

TEST_F(DeviceSettingsTest, ReadingSomethingThatIsNotAFileFailsWithoutThrowing) {
  std::filesystem::create_directory(folder / "sub");
  // The three paths fail at different points. A folder may open without trouble and fail only when
  // it is read, a missing file fails on opening, and the last path uses a device as if it were a
  // folder.
  const struct {
    const char* name;
    std::filesystem::path path;
  } cases[] = {{"a folder", folder / "sub"}, {"a missing file", folder / "none"}, {"a path through a file", "/dev/null/x"}};
  for (const auto& c : cases) {
    std::string error;
    std::optional<std::vector<std::uint8_t>> read;
    EXPECT_NO_THROW(read = Files::ReadAllBytes(c.path, &error)) << c.name;
    EXPECT_FALSE(read) << c.name;
    EXPECT_NE(error.find(c.path.string()), std::string::npos) << c.name << ": " << error;
  }
}

TEST_F(DeviceSettingsTest, ReplacingAFileKeepsItsPermissions) {
  // Mode 0400 lets not even the owner write, so an ordinary user can replace such a file only by
  // putting a new one in its place, with the old permissions copied to it.
  for (const mode_t mode : {0600, 0640, 0644, 0400}) {
    const auto path = folder / "kept.json";
    // Each round starts with a new file, since the one before keeps the mode it was given.
    std::filesystem::remove(path);
    std::ofstream(path) << "old";
    // Set explicitly after creation, because the process's umask would otherwise decide which bits
    // a new file gets.
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    ASSERT_TRUE(Files::WriteAllBytes(path, std::vector<std::uint8_t>{'n', 'e', 'w'}));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask keeps the permission bits, including set-user-ID and the like, and drops the file
    // type that st_mode also holds.
    EXPECT_EQ(info.st_mode & 07777, mode) << std::oct << mode;
    EXPECT_EQ(*Files::ReadAllBytes(path), (std::vector<std::uint8_t>{'n', 'e', 'w'}));
  }
}

TEST_F(DeviceSettingsTest, WritingNeverFollowsALinkLeftAtTheTemporaryName) {
  const auto target = folder / "save.json";
  const auto victim = folder / "victim";
  std::ofstream(victim) << "untouched";
  // Links at every temporary name this process is likely to pick next.
  for (int n = 0; n < 50; ++n) {
    std::filesystem::path link = target;
    // Builds names such as save.json.tmp<pid>-0 up to -49, each one a link to the victim file.
    // Opening one of them for writing in the ordinary way would follow the link and overwrite the
    // victim.
    link += ".tmp" + std::to_string(getpid()) + "-" + std::to_string(n);
    std::filesystem::create_symlink(victim, link);
  }
  ASSERT_TRUE(Files::WriteAllBytes(target, std::vector<std::uint8_t>{'o', 'k'}));
  // If a link had been taken for the temporary file and renamed, the target itself would now be a
  // link.
  EXPECT_FALSE(std::filesystem::is_symlink(target));
  EXPECT_EQ(*Files::ReadAllBytes(target), (std::vector<std::uint8_t>{'o', 'k'}));
  // Read back last to show that none of the writing went through a link.
  const auto kept = Files::ReadAllBytes(victim);
  EXPECT_EQ(std::string(kept->begin(), kept->end()), "untouched");
}

}  // namespace
}  // namespace engine
