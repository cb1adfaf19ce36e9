#pragma once
// Whole-file operations the game's caches and screenshot folder use. Every operation reports a failure through its
// result and, when given, a readable reason in `error` (the game logs it and goes on); none throws.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Files {
 public:
  using Clock = std::chrono::system_clock;

  static bool FileExists(const std::filesystem::path& path);
  static bool DirectoryExists(const std::filesystem::path& path);
  // Creates the folder and any missing parents; true when it exists afterwards.
  static bool CreateDirectory(const std::filesystem::path& path, std::string* error = nullptr);
  // Full paths of the files directly in the folder (no subfolders), in name order.
  static std::optional<std::vector<std::filesystem::path>> ListFiles(const std::filesystem::path& folder,
                                                                     std::string* error = nullptr);
  static std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::filesystem::path& path,
                                                               std::string* error = nullptr);
  // Writes a temporary file beside the target and renames it over the target, so a crash or a full disk never
  // leaves a half-written file under the real name. The folder must exist.
  static bool WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                            std::string* error = nullptr);
  static std::optional<Clock::time_point> LastWriteTime(const std::filesystem::path& path,
                                                        std::string* error = nullptr);
  static std::optional<Clock::time_point> LastAccessTime(const std::filesystem::path& path,
                                                         std::string* error = nullptr);
  // Removes a file; a file that is already gone counts as deleted.
  static bool Delete(const std::filesystem::path& path, std::string* error = nullptr);
};

}  // namespace engine
