#include "promotion/library/PromotCache.h"

#include <algorithm>
#include <ctime>
#include <exception>

#include "engine/device/Files.h"
#include "engine/runtime/Runtime.h"
#include "promotion/library/PromotDebug.h"

namespace Vorbel {
namespace {

std::string TimeText(std::chrono::system_clock::time_point moment) {
  const std::time_t t = std::chrono::system_clock::to_time_t(moment);
  std::tm utc{};
  gmtime_r(&t, &utc);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &utc);
  return buffer;
}

void ChooseFolders(std::string& self, std::string& shared) {
  engine::Runtime* runtime = engine::Runtime::TryCurrent();
  if (!runtime) return;
  const std::string cache = runtime->GetDevice().TemporaryCachePath().string();
  self = cache + "/";
  shared = cache + "/cachePromot/";
}

}  // namespace

std::string PromotCache::SelfCacheDir() {
  if (_SelfCacheDir.empty()) {
    std::string shared;
    ChooseFolders(_SelfCacheDir, shared);
  }
  return _SelfCacheDir;
}

std::string PromotCache::CachesDir() {
  if (!_CachesDir.empty()) return _CachesDir;
  std::string self;
  std::string shared;
  ChooseFolders(self, shared);
  if (shared.empty()) return {};
  _SelfCacheDir = self;
  std::string error;
  if (!engine::Files::CreateDirectory(shared, &error) || !engine::Files::ListFiles(shared, &error)) {
    PromotDebug::LogError("PromotCache --> Common CacheFolder:" + shared +
                          " Access Denied! --> Use Self Cache Folder:" + self);
    shared = self;
  }
  _CachesDir = shared;
  PromotDebug::PrintMessage("PromotCache.CachesDir:" + _CachesDir);
  return _CachesDir;
}

void PromotCache::ResetStatics() {
  _SelfCacheDir.clear();
  _CachesDir.clear();
}

std::string PromotCache::GetCacheFullPath(const std::string& fileName) { return CachesDir() + fileName; }

bool PromotCache::IsSafeFileName(const std::string& fileName) {
  if (fileName.empty() || fileName.size() > 100 || fileName.front() == '.') return false;
  return std::all_of(fileName.begin(), fileName.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == '_';
  });
}

std::string PromotCache::SaveFileToCachesDir(const std::string& fileName, std::span<const std::uint8_t> data,
                                             bool overrideFile) {
  if (!IsSafeFileName(fileName)) {
    PromotDebug::LogError("Promot cache: unsafe file name " + fileName);
    return {};
  }
  const std::string path = GetCacheFullPath(fileName);
  if (!overrideFile && engine::Files::FileExists(path)) return path;
  std::string error;
  if (!engine::Files::WriteAllBytes(path, data, &error)) {
    PromotDebug::LogError("SaveFileToCachesDir WriteAllBytes :" + path + "-> bytes:" + std::to_string(data.size()) +
                          " ExceptionType IOException --> Error:" + error);
    return {};
  }
  return path;
}

std::string PromotCache::CheckCachesDirFileExit(const std::string& fileName, bool& result) {
  result = false;
  if (!IsSafeFileName(fileName)) return {};
  const std::string path = GetCacheFullPath(fileName);
  result = engine::Files::FileExists(path);
  return result ? path : std::string();
}

bool PromotCache::CheckCachesDirFileExit(const std::string& fileName) {
  bool result = false;
  CheckCachesDirFileExit(fileName, result);
  return result;
}

std::string PromotCache::CheckCachesDirFileExitPath(const std::string& fileName) {
  bool result = false;
  return CheckCachesDirFileExit(fileName, result);
}

void PromotCache::ClaimCachesDirFiles(int maxVideoCount, int maxImageCount) {
  const std::string folder = CachesDir();
  if (folder.empty()) return;
  auto listed = engine::Files::ListFiles(folder);
  if (!listed) return;
  std::vector<FileEntry> videos;
  std::vector<FileEntry> images;
  for (const auto& path : *listed) {
    FileEntry entry{path, path.filename().string(), {}};
    if (auto when = engine::Files::LastWriteTime(path)) entry.lastWrite = *when;
    (entry.name.starts_with("4_") ? videos : images).push_back(std::move(entry));
  }
  PromotDebug::PrintMessage("Video Count:" + std::to_string(videos.size()) +
                            " maxVideoCount:" + std::to_string(maxVideoCount));
  ClampFileCount(videos, maxVideoCount);
  PromotDebug::PrintMessage("Image Count:" + std::to_string(images.size()) +
                            " maxImageCount:" + std::to_string(maxImageCount));
  ClampFileCount(images, maxImageCount);
}

void PromotCache::ClampFileCount(std::vector<FileEntry>& files, int maxCount) {
  if (maxCount <= 0 || files.size() <= static_cast<size_t>(maxCount)) return;
  std::stable_sort(files.begin(), files.end(),
                   [](const FileEntry& a, const FileEntry& b) { return a.lastWrite > b.lastWrite; });
  while (files.size() > static_cast<size_t>(maxCount)) {
    const FileEntry& last = files.back();
    const auto accessed = engine::Files::LastAccessTime(last.path);
    PromotDebug::PrintMessage("Delete Cache File" + last.name + " -> " + (accessed ? TimeText(*accessed) : ""));
    std::string error;
    if (!engine::Files::Delete(last.path, &error)) PromotDebug::LogError("Delete Cache File failed: " + error);
    files.pop_back();
  }
}

}  // namespace Vorbel
