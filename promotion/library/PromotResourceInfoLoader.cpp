/*
 * Holds the bytes of a resource once they pass the digest check, and derives a picture and a cache
 * path from them. SetData is the gate: it checks, stores, saves to the cache and sets the state
 * that GetSprite and GetFilePath read. Both work on demand and keep their result, so ResetInfo has
 * to run before a loader is reused for another resource. The list helpers treat loaders as equal
 * when their resource ids match.
 */
#include "promotion/library/PromotResourceInfoLoader.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Digest.h"
#include "engine/core/Rect.h"
#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "promotion/library/PromotCache.h"
#include "promotion/library/PromotDebug.h"

namespace Vorbel {

// Everything derived from the earlier record goes with it: a kept _sprite or _filePath would
// otherwise be returned for the new resource, since both getters prefer what is already there.
void PromotResourceInfoLoader::ResetInfo(PromotResourcePtr resource) {
  resourceInfo = std::move(resource);
  data.clear();
  _sprite.reset();
  _filePath.clear();
  cacheFileRejected = false;
  state = PromotResourceInfoLoaderState::None;
}

bool PromotResourceInfoLoader::CheckMd5(std::span<const std::uint8_t> bytes, const std::string& fileMd5Value) {
  const std::string md5 = engine::Digest::Md5Hex(bytes);
  if (md5 == fileMd5Value) return true;
  PromotDebug::LogError(engine::Strings::Format("FileMD5:{0}, current md5 {1}", fileMd5Value, md5));
  return false;
}

void PromotResourceInfoLoader::SetData(std::span<const std::uint8_t> bytes, bool fromCache) {
  // The order matters: the record is tested before its md5 is read. A record without an md5 can't
  // be checked, so its bytes are refused.
  const bool accepted =
      !bytes.empty() && resourceInfo && !resourceInfo->md5.empty() && CheckMd5(bytes, resourceInfo->md5);
  if (!accepted) {
    PromotDebug::LogError("Error Data File MD5" + (resourceInfo ? resourceInfo->ToString() : std::string()));
    data.clear();
    // A failed download leaves the flag as it was, so after a damaged cache file the next verified
    // download still replaces that file.
    if (fromCache) cacheFileRejected = true;
    state = PromotResourceInfoLoaderState::Failed;
    return;
  }
  data.assign(bytes.begin(), bytes.end());
  // A verified download replaces a cached file that failed its check; otherwise an existing file is kept.
  _filePath = PromotCache::SaveFileToCachesDir(CacheFileName(), data, !fromCache && cacheFileRejected);
  if (!fromCache) cacheFileRejected = false;
  state = PromotResourceInfoLoaderState::Success;
}

// The picture is made on the first call after Success and reused. If decoding throws, the bytes
// are dropped and the state becomes Failed, so later calls return null without decoding again
// until SetData succeeds.
std::shared_ptr<engine::Sprite> PromotResourceInfoLoader::GetSprite() {
  if (_sprite || state != PromotResourceInfoLoaderState::Success) return _sprite;
  if (data.empty()) {
    PromotDebug::PrintMessage("Data Load Error with empty");
    return nullptr;
  }
  try {
    auto texture = std::make_shared<engine::Texture2D>(512, 512, engine::TextureFormat::RGB24, false);
    if (!texture->LoadImage(data)) throw std::runtime_error("the picture does not decode");
    // The size is read after LoadImage, so the rectangle follows the texture as loaded rather than
    // the 512 passed above.
    _sprite = engine::Sprite::Create(
        texture, engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        engine::Vector2(0.5f, 0.5f));
  } catch (const std::exception& e) {
    PromotDebug::LogError((resourceInfo ? resourceInfo->url : std::string()) + "except :" + e.what());
    data.clear();
    _sprite.reset();
    state = PromotResourceInfoLoaderState::Failed;
  }
  return _sprite;
}

// The cache is searched only when SetData left no path; an empty answer is not remembered, so the
// next call searches again.
std::string PromotResourceInfoLoader::GetFilePath() {
  if (_filePath.empty() && state == PromotResourceInfoLoaderState::Success) {
    if (data.empty()) {
      PromotDebug::PrintMessage("Data Load Error with empty");
    } else {
      _filePath = GetCachesDirFilePath();
    }
  }
  return _filePath;
}

std::string PromotResourceInfoLoader::GetCachesDirFilePath() const {
  return PromotCache::CheckCachesDirFileExitPath(CacheFileName());
}

std::string PromotResourceInfoLoader::ToString() const {
  return "(" + (resourceInfo ? resourceInfo->resource_id : std::string("Null Resource Info")) + "," +
         engine::EnumName(state) + ")";
}

int PromotResourceInfoLoader::IndexOf(const List& list, const PromotResponseBodyResourceInfo& resource) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] && list[i]->resourceInfo && list[i]->resourceInfo->resource_id == resource.resource_id)
      return static_cast<int>(i);
  return -1;
}

// A loader without a record is never found, so AddWithCheck appends it and RemoveWithCheck returns
// false.
int PromotResourceInfoLoader::IndexOf(const List& list, const PromotResourceInfoLoader& loader) {
  return loader.resourceInfo ? IndexOf(list, *loader.resourceInfo) : -1;
}

void PromotResourceInfoLoader::AddWithCheck(List& list, const std::shared_ptr<PromotResourceInfoLoader>& loader) {
  if (loader && !Contains(list, *loader)) list.push_back(loader);
}

// Removes the first entry with the same resource id, which may be another object than the one
// passed. If the list held the last pointer to the argument, the reference is dead after the
// erase.
bool PromotResourceInfoLoader::RemoveWithCheck(List& list, const PromotResourceInfoLoader& loader) {
  const int at = IndexOf(list, loader);
  if (at < 0) return false;
  list.erase(list.begin() + at);
  return true;
}

// The returned reference points into an element of the vector. A later call that adds a kind can
// move the elements, so don't hold it across calls.
PromotResourceInfoLoader::List& PromotResourceInfoLoaderArray::GetLoaders(
    std::vector<PromotResourceInfoLoaderArray>& list, PromotResourceType resourceType) {
  for (auto& entry : list)
    if (entry.resourceType == resourceType) return entry.loaders;
  list.emplace_back(resourceType);
  return list.back().loaders;
}

}  // namespace Vorbel
