/*
 * Does whole-file work through std::filesystem calls that take error codes and through raw POSIX
 * descriptors. Failures pass through Fail, whose false result the bool functions return directly,
 * while the optional ones return nullopt after it. Reading and writing loop until the kernel has
 * handed over or taken all bytes. A write happens under a temporary name and reaches the target by
 * one rename, so the steps before it leave the old file as it was.
 */
#include "engine/device/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

namespace engine {
namespace {

bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

std::string Reason(const std::error_code& code) { return code.message(); }

Files::Clock::time_point FromTimespec(const timespec& t) {
  return Files::Clock::time_point(std::chrono::duration_cast<Files::Clock::duration>(
      std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec)));
}

}  // namespace

// A path that is missing or cannot be examined gives false, since the error code is dropped.
bool Files::FileExists(const std::filesystem::path& path) {
  std::error_code code;
  return std::filesystem::is_regular_file(path, code);
}

bool Files::DirectoryExists(const std::filesystem::path& path) {
  std::error_code code;
  return std::filesystem::is_directory(path, code);
}

bool Files::CreateDirectory(const std::filesystem::path& path, std::string* error) {
  std::error_code code;
  std::filesystem::create_directories(path, code);
  // The folder's existence decides, because create_directories also returns false when the folder
  // was already there. With no error code set, something other than a folder holds the name.
  if (DirectoryExists(path)) return true;
  return Fail(error, "Cannot create folder " + path.string() + ": " + (code ? Reason(code) : "not a folder"));
}

std::optional<std::vector<std::filesystem::path>> Files::ListFiles(const std::filesystem::path& folder,
                                                                   std::string* error) {
  std::error_code code;
  std::vector<std::filesystem::path> files;
  std::filesystem::directory_iterator it(folder, code);
  if (code) {
    Fail(error, "Cannot list folder " + folder.string() + ": " + Reason(code));
    return std::nullopt;
  }
  // A failed increment turns the iterator into the end one, so the loop can stop without entering
  // its body again; the check after it catches that case.
  for (const auto end = std::filesystem::directory_iterator(); it != end; it.increment(code)) {
    if (code) break;
    // A separate code, so that one entry that cannot be examined is skipped instead of failing the
    // whole listing.
    std::error_code kind;
    if (it->is_regular_file(kind)) files.push_back(it->path());
  }
  if (code) {
    Fail(error, "Cannot list folder " + folder.string() + ": " + Reason(code));
    return std::nullopt;
  }
  // Directory iteration has no defined order.
  std::sort(files.begin(), files.end());
  return files;
}

std::optional<std::vector<std::uint8_t>> Files::ReadAllBytes(const std::filesystem::path& path, std::string* error) {
  // Plain descriptors: a stream reading a folder throws out of its read, and this must never throw.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    Fail(error, "Cannot open " + path.string() + ": " + std::strerror(errno));
    return std::nullopt;
  }
  struct stat info {};
  // Opening a folder read-only succeeds, so the type is checked here, on the descriptor itself,
  // which makes the file checked the one that is read.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    const std::string why = S_ISDIR(info.st_mode) ? "it is a folder" : "not a regular file";
    ::close(fd);
    Fail(error, "Cannot read " + path.string() + ": " + why);
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes;
  // The size is only a hint for the allocation. The loop reads until end of file, so a file that
  // grows meanwhile is still read to its end.
  bytes.reserve(static_cast<size_t>(info.st_size));
  std::uint8_t chunk[65536];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // The text is taken before close, which may overwrite errno.
      const std::string why = std::strerror(errno);
      ::close(fd);
      Fail(error, "Cannot read " + path.string() + ": " + why);
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  ::close(fd);
  return bytes;
}

bool Files::WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::string* error) {
  // With the process id, this keeps temporary names apart between threads and between processes.
  static std::atomic<unsigned> counter{0};
  // A file being replaced keeps its permissions (a private 0600 file stays private); a new one gets 0644 less the
  // umask. The temporary file is created fresh beside the target and never through a link someone left there.
  struct stat old {};
  const bool replacing = ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  // The mask strips the file type and leaves the permission bits.
  const mode_t mode = replacing ? (old.st_mode & 07777) : 0644;
  std::filesystem::path temporary;
  int fd = -1;
  // Only a name that is already taken leads to another try; other errors end the loop at once.
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = path;
    temporary += ".tmp" + std::to_string(getpid()) + "-" + std::to_string(counter++);
    // A replacement starts as 0600, so its contents are not exposed to others before fchmod sets
    // the final mode.
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, replacing ? 0600 : mode);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return Fail(error, "Cannot write " + path.string() + ": " + std::strerror(errno));
  if (replacing && ::fchmod(fd, mode) != 0) {
    const std::string why = std::strerror(errno);
    ::close(fd);
    ::unlink(temporary.c_str());
    return Fail(error, "Cannot write " + path.string() + ": " + why);
  }
  size_t written = 0;
  // One write may take only part of the data: if 4096 of 10000 bytes go out, the next call starts
  // at offset 4096 with 5904 left. Empty input skips the loop and yields an empty file.
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const std::string why = std::strerror(errno);
      ::close(fd);
      ::unlink(temporary.c_str());
      return Fail(error, "Cannot write " + path.string() + ": " + why);
    }
    written += static_cast<size_t>(n);
  }
  // The data is forced to disk before the rename, otherwise a crash could leave the real name on a
  // file with missing contents.
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    const std::string why = std::strerror(errno);
    ::unlink(temporary.c_str());
    return Fail(error, "Cannot write " + path.string() + ": " + why);
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const std::string why = std::strerror(errno);
    ::unlink(temporary.c_str());
    return Fail(error, "Cannot write " + path.string() + ": " + why);
  }
  return true;
}

std::optional<Files::Clock::time_point> Files::LastWriteTime(const std::filesystem::path& path, std::string* error) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    Fail(error, "Cannot read the time of " + path.string() + ": " + std::strerror(errno));
    return std::nullopt;
  }
  return FromTimespec(info.st_mtim);
}

// How current this is depends on the mount: with relatime or noatime the system does not record
// every read.
std::optional<Files::Clock::time_point> Files::LastAccessTime(const std::filesystem::path& path, std::string* error) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    Fail(error, "Cannot read the time of " + path.string() + ": " + std::strerror(errno));
    return std::nullopt;
  }
  return FromTimespec(info.st_atim);
}

bool Files::Delete(const std::filesystem::path& path, std::string* error) {
  std::error_code code;
  // Folders are refused first because remove would delete an empty one. For a missing path it
  // reports no error, which counts as success.
  if (std::filesystem::is_directory(path, code)) return Fail(error, "Not a file: " + path.string());
  std::filesystem::remove(path, code);
  if (code) return Fail(error, "Cannot delete " + path.string() + ": " + Reason(code));
  return true;
}

}  // namespace engine
