#pragma once

#include "engine/device/AppPaths.h"
#include "engine/device/LocalDateTime.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ScreenOrientation {
  Unknown = 0,
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  AutoRotation = 5
};

// Screen sleep timeout values with a meaning of their own (other values are seconds).
struct SleepTimeout {
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;
};

// The application and the machine it runs on, as the game asks about them. The runtime owns one.
class Device {
 public:
  explicit Device(AppPaths paths);

  // Reads the application's settings (assets/app.json): {"productName": ..., "companyName": ..., "identifier":
  // ..., "storeWebUrl": ..., "installedApps": [...]}. Missing members keep their defaults; a file that cannot be
  // read or parsed is reported and changes nothing. Also remembers the assets folder for StreamingAssetsPath.
  bool LoadSettings(const std::filesystem::path& assetsDir);

  const std::string& ProductName() const { return productName; }
  const std::string& CompanyName() const { return companyName; }
  const std::string& Identifier() const { return identifier; }
  const std::string& Version() const { return version; }
  const std::string& Platform() const { return platform; }
  const AppPaths& Paths() const { return paths; }
  // The saved-data folder, the cache the system may empty, and the read-only files shipped with the game.
  std::filesystem::path PersistentDataPath() const { return paths.dataDir; }
  std::filesystem::path TemporaryCachePath() const { return paths.cacheDir; }
  std::filesystem::path StreamingAssetsPath() const { return assetsDir / "streaming"; }

  // A random identifier made on the first call and kept in dataDir/device-id, so it stays the same across runs.
  const std::string& DeviceUniqueIdentifier();

  // The wall clock: now in UTC, as milliseconds since 1970, and on the local calendar. Tests and tools put
  // another clock in with SetTimeSource (an empty one goes back to the system's).
  std::chrono::system_clock::time_point UtcNow() const;
  std::int64_t UtcMilliseconds() const;
  LocalDateTime LocalNow() const { return LocalDateTime::FromTimePoint(UtcNow()); }
  // Now on the local calendar and clock counted as seconds (with fractions) since 1970-01-01 00:00 local time:
  // the clock of waits kept across restarts (advert cool-downs).
  double LocalSeconds() const;
  void SetTimeSource(std::function<std::chrono::system_clock::time_point()> source) { timeSource = std::move(source); }

  std::string ClipboardText() const;
  void SetClipboardText(std::string_view text);
  // A window back end puts the system clipboard behind these; without one the text lives in this object.
  void SetClipboardBackend(std::function<std::string()> read, std::function<void(std::string_view)> write);

  // Opens an http or https address in the desktop's browser (through xdg-open) when there is a desktop session.
  // Every call is logged; true when a browser was asked to open it.
  bool OpenURL(const std::string& url);
  // Opens a store link: a "market://" link becomes the store's web page (storeWebUrl + the rest of the link),
  // http and https links open as they are, anything else is refused. Returns the address opened, or empty.
  std::string OpenStoreLink(const std::string& link);
  std::string StoreWebPage(const std::string& link) const;
  // The store's web address for app pages ("https://play.google.com/store/apps/").
  const std::string& StoreWebUrl() const { return storeWebUrl; }
  // Whether another product (by its identifier) is installed. A desktop cannot ask the system, so the answer comes
  // from the settings' "installedApps" list, empty by default.
  bool IsAppInstalled(const std::string& identifier) const;
  // Replaces the launching of xdg-open (tests); it gets the address.
  void SetUrlLauncher(std::function<void(const std::string&)> launcher) { urlLauncher = std::move(launcher); }

  // Asks the application to quit; the runtime reads QuitRequested() or listens on onQuit.
  void Quit();
  bool QuitRequested() const { return quitRequested; }
  std::function<void()> onQuit;

  int ScreenSleepTimeout() const { return sleepTimeout; }
  // Never sleep (-1) holds the desktop's screen saver off, the system setting (-2) gives it back; other values
  // (seconds) are only kept, a desktop has no per-application time-out.
  void SetScreenSleepTimeout(int value);
  // The window back end puts the screen saver behind this (true: allowed); without one nothing is switched.
  void SetScreenSaverBackend(std::function<void(bool)> allow) { screenSaverBackend = std::move(allow); }
  // The orientation the game asked for and the four rotations automatic rotation may use are kept as they were
  // set; a desktop window does not rotate, so the screen's actual orientation stays landscape.
  ScreenOrientation RequestedOrientation() const { return orientation; }
  void SetOrientation(ScreenOrientation value) { orientation = value; }
  ScreenOrientation Orientation() const { return ScreenOrientation::LandscapeLeft; }
  ScreenOrientation PhysicalOrientation() const { return ScreenOrientation::LandscapeLeft; }
  bool autorotateToPortrait = true;
  bool autorotateToPortraitUpsideDown = true;
  bool autorotateToLandscapeLeft = true;
  bool autorotateToLandscapeRight = true;
  float Dpi() const { return dpi; }
  // The graphics feature level in the engine's numbering (shader model x 10): the renderer needs OpenGL 3.3
  // core, which is shader model 4.0.
  int GraphicsShaderLevel() const { return 40; }
  void SetDpi(float value) { dpi = value; }

 private:
  AppPaths paths;
  std::string productName = "Worksite City";
  std::string companyName = "Worksite City";
  std::string identifier = "city.worksite.game";
  std::string version;
  std::string platform = "Linux";
  std::string storeWebUrl = "https://play.google.com/store/apps/";
  std::vector<std::string> installedApps;
  std::filesystem::path assetsDir;
  std::string deviceId;
  std::string clipboard;
  std::function<std::string()> clipboardRead;
  std::function<void(std::string_view)> clipboardWrite;
  std::function<void(const std::string&)> urlLauncher;
  std::function<void(bool)> screenSaverBackend;
  std::function<std::chrono::system_clock::time_point()> timeSource;
  bool quitRequested = false;
  int sleepTimeout = SleepTimeout::SystemSetting;
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  float dpi = 96.f;
};

}  // namespace engine
