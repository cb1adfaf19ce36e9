#pragma once
// One resource's download state and verified bytes: None, then InRequesting (or DelayInRequesting while waiting
// for a place or a retry delay), then Success or Failed. Bytes are kept only when their MD5 (lower-case hex)
// equals the server's exactly; the picture is made from them once, the cache file path found on demand.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "promotion/library/PromotResponseBody.h"
#include "promotion/library/PromotTypes.h"

namespace engine {
class Sprite;
}

namespace Vorbel {

class PromotResourceInfoLoader {
 public:
  explicit PromotResourceInfoLoader(PromotResourcePtr resource) : resourceInfo(std::move(resource)) {}

  PromotResourceInfoLoaderState state = PromotResourceInfoLoaderState::None;
  PromotResourcePtr resourceInfo;
  // Set when the cached file failed its check: this loader then fetches from the address, and a verified
  // download replaces the damaged file.
  bool cacheFileRejected = false;

  void ResetInfo(PromotResourcePtr resource);
  bool InRequesting() const {
    return state == PromotResourceInfoLoaderState::InRequesting ||
           state == PromotResourceInfoLoaderState::DelayInRequesting;
  }
  // Accepts the bytes when their digest matches; `fromCache` marks bytes read back from the cache file.
  void SetData(std::span<const std::uint8_t> bytes, bool fromCache);
  static bool CheckMd5(std::span<const std::uint8_t> bytes, const std::string& fileMd5Value);
  std::shared_ptr<engine::Sprite> GetSprite();
  std::string GetFilePath();
  std::string GetCachesDirFilePath() const;
  std::string CacheFileName() const { return resourceInfo ? resourceInfo->GetCacheFileName() : std::string(); }
  const std::vector<std::uint8_t>& Data() const { return data; }
  std::string ToString() const;

  using List = std::vector<std::shared_ptr<PromotResourceInfoLoader>>;
  static int IndexOf(const List& list, const PromotResourceInfoLoader& loader);
  static int IndexOf(const List& list, const PromotResponseBodyResourceInfo& resource);
  static bool Contains(const List& list, const PromotResourceInfoLoader& loader) { return IndexOf(list, loader) >= 0; }
  static void AddWithCheck(List& list, const std::shared_ptr<PromotResourceInfoLoader>& loader);
  static bool RemoveWithCheck(List& list, const PromotResourceInfoLoader& loader);

 private:
  std::vector<std::uint8_t> data;
  std::shared_ptr<engine::Sprite> _sprite;
  std::string _filePath;
};
using PromotLoaderPtr = std::shared_ptr<PromotResourceInfoLoader>;

// The loaders of one resource kind.
struct PromotResourceInfoLoaderArray {
  explicit PromotResourceInfoLoaderArray(PromotResourceType type) : resourceType(type) {}
  PromotResourceType resourceType;
  PromotResourceInfoLoader::List loaders;
  // The kind's loader list, made when missing.
  static PromotResourceInfoLoader::List& GetLoaders(std::vector<PromotResourceInfoLoaderArray>& list,
                                                    PromotResourceType resourceType);
};

// The promoted games whose resources of a set of kinds are all loaded (one group per set a free-form view asks).
struct PromotResourceReadyInfo {
  std::vector<PromotResourceType> resourceTypes;
  PromotGameList resourceReadyGames;
};

}  // namespace Vorbel
