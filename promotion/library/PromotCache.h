#pragma once
// The folder promotion pictures and videos are kept in: the temporary-cache path + "/cachePromot/", chosen once a
// run (the app's own cache folder when it cannot be made or listed). Files are saved without overwriting unless
// asked, and pruned by age at each full start of the manager, videos ("4_" names) and other files apart.
//
// File names come from server data, so only plain names are used: ASCII letters, digits, ".", "-" and "_", not
// starting with ".", at most 100 characters. Any other name is refused before the disk is touched.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace Vorbel {

class PromotCache {
 public:
  static constexpr const char* filePathHead = "file:///";

  struct FileEntry {
    std::filesystem::path path;
    std::string name;
    std::chrono::system_clock::time_point lastWrite;
  };

  static std::string CachesDir();
  static std::string SelfCacheDir();
  static std::string GetCacheFullPath(const std::string& fileName);
  static bool IsSafeFileName(const std::string& fileName);
  // The full path written or kept; empty on failure or for an unsafe name.
  static std::string SaveFileToCachesDir(const std::string& fileName, std::span<const std::uint8_t> data,
                                         bool overrideFile);
  static std::string CheckCachesDirFileExit(const std::string& fileName, bool& result);
  static bool CheckCachesDirFileExit(const std::string& fileName);
  static std::string CheckCachesDirFileExitPath(const std::string& fileName);
  // Keeps the newest files of each kind; a limit of 0 or less keeps all of that kind.
  static void ClaimCachesDirFiles(int maxVideoCount, int maxImageCount);
  static void ClampFileCount(std::vector<FileEntry>& files, int maxCount);

  static void ResetStatics();

 private:
  static inline std::string _SelfCacheDir;
  static inline std::string _CachesDir;
};

}  // namespace Vorbel

// The game's code outside the promotion library names the cache without the namespace.
using Vorbel::PromotCache;
