#include "engine/device/Device.h"

#include "engine/core/Log.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <random>
#include <system_error>

#ifndef WORKSITE_VERSION
#define WORKSITE_VERSION "0.0.0"
#endif

namespace engine {
namespace {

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

bool HasDesktopSession() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 != nullptr && x11[0] != '\0') || (wayland != nullptr && wayland[0] != '\0');
}

// xdg-open with the address as its one argument, never through a shell. The middle process exits at once so the
// browser's launcher is adopted by init and nobody has to wait for it.
void LaunchXdgOpen(const std::string& url) {
  char program[] = "xdg-open";
  char* arguments[] = {program, const_cast<char*>(url.c_str()), nullptr};
  const pid_t middle = fork();
  if (middle < 0) {
    Log::Error("OpenURL: cannot start xdg-open");
    return;
  }
  if (middle == 0) {
    if (fork() == 0) {
      execvp(program, arguments);
      _exit(127);
    }
    _exit(0);
  }
  int status = 0;
  while (waitpid(middle, &status, 0) < 0 && errno == EINTR) {
  }
}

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
  for (int i = 0; i < 32; ++i) {
    int value = nibble(device);
    if (i == 12) {
      value = 4;
    } else if (i == 16) {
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

std::string Device::ClipboardText() const { return clipboardRead ? clipboardRead() : clipboard; }

void Device::SetClipboardText(std::string_view text) {
  if (clipboardWrite) {
    clipboardWrite(text);
  } else {
    clipboard = std::string(text);
  }
}

void Device::SetClipboardBackend(std::function<std::string()> read, std::function<void(std::string_view)> write) {
  clipboardRead = std::move(read);
  clipboardWrite = std::move(write);
}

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

void Device::Quit() {
  quitRequested = true;
  if (onQuit) {
    onQuit();
  }
}

}  // namespace engine
