/*
 * Connects the game to the desktop it runs on: identifier, clock, clipboard, links, application
 * settings and quitting. The clock, the clipboard and the screen saver go through replaceable
 * functions, with a built-in behaviour when none is set. Store links are first turned into web
 * addresses and then take the same path through OpenURL as other links. LoadSettings fills in the
 * values that StoreWebPage and IsAppInstalled read, so it belongs before them.
 */
#include "engine/device/Device.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <random>
#include <system_error>

#ifndef WORKSITE_VERSION
// Used when the build does not define a version.
#define WORKSITE_VERSION "0.0.0"
#endif

namespace engine {
namespace {

// Only text is lowered, so prefix must be given in lower case. The cast matters because tolower is
// undefined for negative char values.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) {
    return false;
  }
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
      return false;
    }
  }
  return true;
}

// A variable that is set but empty counts as no session.
bool HasDesktopSession() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 != nullptr && x11[0] != '\0') || (wayland != nullptr && wayland[0] != '\0');
}

// xdg-open with the address as its one argument, never through a shell. The middle process exits at once so the
// browser's launcher is adopted by init and nobody has to wait for it.
void LaunchXdgOpen(const std::string& url) {
  char program[] = "xdg-open";
  // Built before fork, so the child has nothing left to allocate before execvp.
  char* arguments[] = {program, const_cast<char*>(url.c_str()), nullptr};
  const pid_t middle = fork();
  if (middle < 0) {
    Log::Error("OpenURL: cannot start xdg-open");
    return;
  }
  if (middle == 0) {
    if (fork() == 0) {
      execvp(program, arguments);
      // Reached only if execvp fails. _exit skips the exit handlers and stream buffers copied from
      // the game, which would otherwise run or be flushed a second time.
      _exit(127);
    }
    _exit(0);
  }
  int status = 0;
  // Reaps the middle process so it does not stay a zombie. The wait is short, and a signal that
  // interrupts it just starts it again.
  while (waitpid(middle, &status, 0) < 0 && errno == EINTR) {
  }
}

// Checks the 8-4-4-4-12 layout with hex digits in either case. The version and variant digits are
// not checked.
bool IsUuid(std::string_view text) {
  if (text.size() != 36) {
    return false;
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) {
      return false;
    }
  }
  return true;
}

// A version 4 (random) UUID.
std::string NewUuid() {
  std::random_device device;
  std::uniform_int_distribution<int> nibble(0, 15);
  constexpr char digits[] = "0123456789abcdef";
  std::string text;
  // i counts hex digits, not characters. The dashes added before digits 8, 12, 16 and 20 land at
  // text positions 8, 13, 18 and 23, where IsUuid expects them.
  for (int i = 0; i < 32; ++i) {
    int value = nibble(device);
    if (i == 12) {
      value = 4;
    } else if (i == 16) {
      // Keeps two random bits and sets the top two to binary 10, so this digit is 8, 9, a or b.
      value = 8 | (value & 3);
    }
    if (i == 8 || i == 12 || i == 16 || i == 20) {
      text += '-';
    }
    text += digits[value];
  }
  return text;
}

}  // namespace

Device::Device(AppPaths appPaths) : paths(std::move(appPaths)), version(WORKSITE_VERSION), urlLauncher(LaunchXdgOpen) {}

// Looks in memory, then in the device-id file, and creates a new identifier if neither has a valid
// one. A file with damaged content is therefore replaced. The returned reference points to the
// member.
const std::string& Device::DeviceUniqueIdentifier() {
  if (!deviceId.empty()) {
    return deviceId;
  }
  const std::filesystem::path file = paths.dataDir / "device-id";
  {
    std::ifstream in(file);
    std::string stored;
    if (in >> stored && IsUuid(stored)) {
      deviceId = stored;
      return deviceId;
    }
  }
  deviceId = NewUuid();
  // Written next to the file and renamed over it, so a crash never leaves an empty identifier behind.
  std::error_code error;
  std::filesystem::create_directories(paths.dataDir, error);
  const std::filesystem::path temporary = paths.dataDir / "device-id.new";
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << deviceId << '\n';
    // Closing before the test flushes the buffer, so a full disk shows up here and the incomplete
    // file is not renamed.
    out.close();
    if (!out) {
      error = std::make_error_code(std::errc::io_error);
    }
  }
  if (!error) {
    std::filesystem::rename(temporary, file, error);
  }
  if (error) {
    Log::Warning("Device: cannot save the device identifier in " + file.string() + " (" + error.message() +
                 "); it will change on the next run");
  }
  return deviceId;
}

// Seconds from 1970-01-01 00:00 on the local calendar, not a UTC timestamp: 1970-01-02 01:00 local
// time gives 86400 + 3600 = 90000. It jumps when daylight saving time starts or ends, so it does
// not suit measuring durations.
double Device::LocalSeconds() const {
  const LocalDateTime t = LocalNow();
  const auto days = std::chrono::sys_days(std::chrono::year(t.year) / t.month / t.day).time_since_epoch().count();
  return static_cast<double>(days) * 86400.0 + t.hour * 3600.0 + t.minute * 60.0 + t.second + t.millisecond / 1000.0;
}

// An installed timeSource replaces the system clock, and UtcMilliseconds follows it.
std::chrono::system_clock::time_point Device::UtcNow() const {
  return timeSource ? timeSource() : std::chrono::system_clock::now();
}

std::int64_t Device::UtcMilliseconds() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(UtcNow().time_since_epoch()).count();
}

std::string Device::ClipboardText() const { return clipboardRead ? clipboardRead() : clipboard; }

void Device::SetClipboardText(std::string_view text) {
  if (clipboardWrite) {
    clipboardWrite(text);
  } else {
    clipboard = std::string(text);
  }
}

// Each direction falls back to the in-memory text by itself, so set both or neither; otherwise a
// text just written would not be read back. Two empty functions restore the in-memory clipboard.
void Device::SetClipboardBackend(std::function<std::string()> read, std::function<void(std::string_view)> write) {
  clipboardRead = std::move(read);
  clipboardWrite = std::move(write);
}

// True means the launcher was called, not that a browser opened, since the launch reports nothing
// back.
bool Device::OpenURL(const std::string& url) {
  Log::Info("OpenURL: " + url);
  // Other schemes (file:, javascript:, an option-like "-...") could make xdg-open run or show local things.
  if (!StartsWithNoCase(url, "http://") && !StartsWithNoCase(url, "https://")) {
    return false;
  }
  if (!HasDesktopSession() || !urlLauncher) {
    return false;
  }
  urlLauncher(url);
  return true;
}

// The folder is remembered even when false is returned. A missing file is normal and is not
// logged, and keys that are absent leave the current values alone.
bool Device::LoadSettings(const std::filesystem::path& folder) {
  assetsDir = folder;
  const std::filesystem::path file = folder / "app.json";
  std::error_code exists;
  if (!std::filesystem::exists(file, exists)) return false;
  std::ifstream in(file);
  // The last argument turns exceptions off, so bad syntax gives a discarded value that is tested
  // next.
  const nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
  if (settings.is_discarded() || !settings.is_object()) {
    Log::Error("Device: " + file.string() + " is not a JSON object; the built-in application settings stay");
    return false;
  }
  const auto text = [&](const char* key, std::string& into) {
    if (const auto it = settings.find(key); it != settings.end()) {
      if (it->is_string() && !it->get<std::string>().empty()) {
        into = it->get<std::string>();
      } else {
        Log::Error(std::string("Device: \"") + key + "\" in " + file.string() + " must be a non-empty text");
      }
    }
  };
  text("productName", productName);
  text("companyName", companyName);
  text("identifier", identifier);
  text("storeWebUrl", storeWebUrl);
  if (const auto it = settings.find("installedApps"); it != settings.end() && it->is_array()) {
    // The list is replaced, not extended, so an empty array clears it. Entries that are not
    // strings are skipped.
    installedApps.clear();
    for (const auto& app : *it) {
      if (app.is_string()) installedApps.push_back(app.get<std::string>());
    }
  }
  return true;
}

std::string Device::StoreWebPage(const std::string& link) const {
  constexpr std::string_view scheme = "market://";
  if (StartsWithNoCase(link, scheme)) return storeWebUrl + link.substr(scheme.size());
  if (StartsWithNoCase(link, "http://") || StartsWithNoCase(link, "https://")) return link;
  return {};
}

// Returns the web address even when OpenURL could not show it, so the caller can still present it.
// An empty result means the link was not recognised.
std::string Device::OpenStoreLink(const std::string& link) {
  const std::string page = StoreWebPage(link);
  if (page.empty()) {
    Log::Warning("OpenStoreLink: not a store or web link: " + link);
    return {};
  }
  OpenURL(page);
  return page;
}

// An exact, case-sensitive search of the configured list; the system itself is not asked.
bool Device::IsAppInstalled(const std::string& id) const {
  return std::find(installedApps.begin(), installedApps.end(), id) != installedApps.end();
}

void Device::Quit() {
  // Set before the callback, so onQuit already sees the request.
  quitRequested = true;
  if (onQuit) {
    onQuit();
  }
}

void Device::SetScreenSleepTimeout(int value) {
  sleepTimeout = value;
  // The value is stored even without a backend.
  if (!screenSaverBackend) return;
  // false holds the screen saver off and true gives control back to the system. Other values are
  // stored without calling the backend.
  if (value == SleepTimeout::NeverSleep) screenSaverBackend(false);
  if (value == SleepTimeout::SystemSetting) screenSaverBackend(true);
}

}  // namespace engine
