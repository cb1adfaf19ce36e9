/*
 * Exercises Device against a temporary data folder: opening addresses, the stored identifier,
 * quit, clipboard, screen saver and local time. The tests build a Device from paths under that
 * folder and, where the outside world would matter, hand it a lambda as launcher, back end or
 * clock, then check what the lambda received. Environment variables belong to the whole process,
 * so the tests that change them do it through a ScopedEnvironment, which restores them when the
 * test ends. One test keeps the real launcher and reads what a script found through PATH wrote
 * down.
 */
#include "engine/device/Device.h"

#include "engine/core/LogCapture.h"
#include "tests/engine/device/ScopedEnvironment.h"
#include "tests/engine/device/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {
namespace {

// A file that cannot be opened gives an empty string rather than an exception, so a missing file
// shows up as a failed comparison in the caller.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// xxxxxxxx-xxxx-4xxx-[89ab]xxx-xxxxxxxxxxxx in lower-case hex.
bool IsVersion4Uuid(const std::string& text) {
  // The length test has to come first: it stops the evaluation before text[14] and text[19] could
  // read past the end of a shorter string.
  if (text.size() != 36 || text[14] != '4' || std::string_view("89ab").find(text[19]) == std::string_view::npos) {
    return false;
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Groups of 8, 4, 4, 4 and 12 digits put the dashes at 8, 8+1+4 = 13, 18 and 23; the other 32
    // positions must be hex digits.
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    const bool hex = std::string_view("0123456789abcdef").find(text[i]) != std::string_view::npos;
    if (dash ? text[i] != '-' : !hex) {
      return false;
    }
  }
  return true;
}

// One address with the desktop variables it is opened under. A null display means the variable is
// unset, which is a different case from an empty string. The launched flag is both the expected
// return value and whether the launcher must have been called.
struct UrlCase {
  const char* name;
  std::string url;
  const char* display;
  const char* waylandDisplay;
  bool launched;
  // GoogleTest finds this by argument-dependent lookup and prints the case name instead of the
  // bytes of the struct.
  friend void PrintTo(const UrlCase& value, std::ostream* out) { *out << value.name; }
};

// TempFolder already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DeviceOpenUrlTest : public TempFolder, public ::testing::WithParamInterface<UrlCase> {};

TEST_P(DeviceOpenUrlTest, LaunchesOnlyWebAddressesOnADesktop) {
  const UrlCase& testCase = GetParam();
  ScopedEnvironment environment;
  // Both variables are set or unset in each case, so the desktop of the machine that runs the
  // tests cannot decide the result.
  testCase.display ? environment.Set("DISPLAY", testCase.display) : environment.Unset("DISPLAY");
  testCase.waylandDisplay ? environment.Set("WAYLAND_DISPLAY", testCase.waylandDisplay)
                          : environment.Unset("WAYLAND_DISPLAY");
  Device device(AppPaths::FromDataDir(folder));
  std::vector<std::string> launched;
  // Recording the addresses here keeps the test from starting a browser.
  device.SetUrlLauncher([&](const std::string& url) { launched.push_back(url); });

  LogCapture capture;
  EXPECT_EQ(device.OpenURL(testCase.url), testCase.launched);
  // The request is expected in the log for refused addresses too, with the address unchanged.
  EXPECT_TRUE(capture.Contains("OpenURL: " + testCase.url, LogLevel::Info));
  EXPECT_EQ(launched, testCase.launched ? std::vector<std::string>{testCase.url} : std::vector<std::string>{});
}

// The first three cases launch and the rest are refused, either for want of a desktop or because
// of the address. An empty display counts as no desktop, and an address after an option does not
// count as a web address. The lambda turns each name into a test name suffix, so names must be
// unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Urls, DeviceOpenUrlTest,
    ::testing::Values(UrlCase{"Https", "https://worksite.city/more?id=city.worksite.game", ":0", nullptr, true},
                      UrlCase{"HttpOnWayland", "http://worksite.city/", nullptr, "wayland-0", true},
                      UrlCase{"SchemeInCapitals", "HTTPS://worksite.city/", ":0", nullptr, true},
                      UrlCase{"NoDesktop", "https://worksite.city/", nullptr, nullptr, false},
                      UrlCase{"EmptyDisplay", "https://worksite.city/", "", "", false},
                      UrlCase{"File", "file:///etc/passwd", ":0", nullptr, false},
                      UrlCase{"StoreLink", "market://details?id=city.worksite.game", ":0", nullptr, false},
                      UrlCase{"Mail", "mailto:someone@worksite.city", ":0", nullptr, false},
                      UrlCase{"Script", "javascript:alert(1)", ":0", nullptr, false},
                      UrlCase{"OptionLike", "--help https://worksite.city/", ":0", nullptr, false},
                      UrlCase{"SchemeOnly", "https:", ":0", nullptr, false},
                      UrlCase{"Empty", "", ":0", nullptr, false}),
    [](const ::testing::TestParamInfo<UrlCase>& info) { return std::string(info.param.name); });

using DeviceTest = TempFolder;

// The real launcher: a stand-in xdg-open on PATH records its arguments. A shell would have split the address or
// run the commands inside it.
TEST_F(DeviceTest, OpenUrlPassesTheAddressAsOneArgumentWithoutAShell) {
  const std::filesystem::path bin = folder / "bin";
  const std::filesystem::path record = folder / "arguments";
  std::filesystem::create_directories(bin);
  {
    // The inner block closes the stream, so the whole script is on disk before it is made
    // executable and started.
    std::ofstream script(bin / "xdg-open");
    // The script writes the argument count and the first argument to a .tmp file and then renames
    // it. The record therefore appears complete, and the waiting loop below cannot read half of
    // it.
    script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << record.string() << ".tmp'\nmv '" << record.string()
           << ".tmp' '" << record.string() << "'\n";
  }
  std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
  ScopedEnvironment environment;
  // The test's folder comes first so that its xdg-open is the one found; the system folders stay
  // on the path because the script needs mv.
  environment.Set("PATH", bin.string() + ":/usr/bin:/bin");
  environment.Set("DISPLAY", ":0");

  // The space would split the address in a shell, and the $(touch ...) part would create the file
  // "ran", whose absence is checked at the end.
  const std::string url = "https://worksite.city/a b?q=$(touch " + (folder / "ran").string() + ");echo `id`&x='y'";
  Device device(AppPaths::FromDataDir(folder));
  ASSERT_TRUE(device.OpenURL(url));

  // The launcher runs detached; wait for its record (generously: a loaded machine is slow to start processes).
  for (int i = 0; i < 300 && !std::filesystem::exists(record); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // The leading 1 is the argument count. If the record never appeared, ReadFile returns an empty
  // string and the test fails here.
  EXPECT_EQ(ReadFile(record), "1\n" + url + "\n");
  EXPECT_FALSE(std::filesystem::exists(folder / "ran"));
}

TEST_F(DeviceTest, DeviceIdentifierIsMadeOnceAndKept) {
  std::string first;
  {
    // The "data" folder does not exist yet, so asking for the identifier has to create it along
    // with the file.
    Device device(AppPaths::FromDataDir(folder / "data"));
    first = device.DeviceUniqueIdentifier();
    EXPECT_EQ(device.DeviceUniqueIdentifier(), first);
  }
  EXPECT_TRUE(IsVersion4Uuid(first)) << first;
  EXPECT_EQ(ReadFile(folder / "data" / "device-id"), first + "\n");
  // A new Device on the same folder can only know the identifier from the file, while one on
  // another folder must make its own.
  EXPECT_EQ(Device(AppPaths::FromDataDir(folder / "data")).DeviceUniqueIdentifier(), first);
  EXPECT_NE(Device(AppPaths::FromDataDir(folder / "other")).DeviceUniqueIdentifier(), first);
}

TEST_F(DeviceTest, UnreadableIdentifierFileIsReplaced) {
  std::filesystem::create_directories(folder);
  // The temporary stream is closed at the end of this statement, so the Device finds the complete
  // text.
  std::ofstream(folder / "device-id") << "not an identifier\n";
  Device device(AppPaths::FromDataDir(folder));
  const std::string id = device.DeviceUniqueIdentifier();
  EXPECT_EQ(id.size(), 36u);
  EXPECT_EQ(ReadFile(folder / "device-id"), id + "\n");
}

TEST_F(DeviceTest, QuitRequestIsRecordedAndAnnounced) {
  Device device(AppPaths::FromDataDir(folder));
  int calls = 0;
  device.onQuit = [&] { ++calls; };
  EXPECT_FALSE(device.QuitRequested());
  device.Quit();
  EXPECT_TRUE(device.QuitRequested());
  EXPECT_EQ(calls, 1);
}

TEST_F(DeviceTest, ClipboardUsesTheBackEndWhenThereIsOne) {
  Device device(AppPaths::FromDataDir(folder));
  // With no back end set, the Device itself keeps the text.
  device.SetClipboardText("contact@worksite.city");
  EXPECT_EQ(device.ClipboardText(), "contact@worksite.city");

  std::string system = "from the system";
  // From here on both directions go through the lambdas; the text kept earlier no longer shows.
  device.SetClipboardBackend([&] { return system; }, [&](std::string_view text) { system = std::string(text); });
  EXPECT_EQ(device.ClipboardText(), "from the system");
  // Empty text must reach the back end as well, or the system clipboard would keep its old
  // content.
  device.SetClipboardText("");
  EXPECT_EQ(system, "");
}

// The sleep setting drives the desktop's screen saver: never sleep holds it off, the system setting gives it back,
// other values (seconds) leave it as it is; without a window back end the value is only kept.
TEST_F(TempFolder, SleepTimeoutSwitchesTheScreenSaver) {
  Device device(AppPaths::FromDataDir(folder));
  device.SetScreenSleepTimeout(SleepTimeout::NeverSleep);
  EXPECT_EQ(device.ScreenSleepTimeout(), SleepTimeout::NeverSleep);
  std::vector<bool> allowed;
  device.SetScreenSaverBackend([&](bool allow) { allowed.push_back(allow); });
  for (int value : {SleepTimeout::NeverSleep, 30, SleepTimeout::SystemSetting, SleepTimeout::NeverSleep})
    device.SetScreenSleepTimeout(value);
  // The value 30 leaves no entry, so the four values give three: held off, given back, held off
  // again.
  EXPECT_EQ(allowed, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(device.ScreenSleepTimeout(), SleepTimeout::NeverSleep);
}

TEST_F(DeviceTest, LocalSecondsCountTheLocalClockFrom1970) {
  ScopedEnvironment environment;
  Device device(AppPaths::FromDataDir(folder));
  // 2025-03-10 12:00:00.250 UTC
  device.SetTimeSource([] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(1741608000250)); });
  // POSIX zone strings count westwards, so "UTC-2" is two hours ahead of UTC: 1741608000.25 + 7200
  // = 1741615200.25.
  for (const auto& [zone, offset] : {std::pair{"UTC", 0.0}, std::pair{"UTC-2", 7200.0}, std::pair{"UTC+5", -18000.0}}) {
    environment.Set("TZ", zone);
    // Makes the C library take over the new TZ value before the local time is asked for.
    tzset();
    EXPECT_DOUBLE_EQ(device.LocalSeconds(), 1741608000.25 + offset) << zone;
  }
  environment.Unset("TZ");
  tzset();
}

}  // namespace
}  // namespace engine
