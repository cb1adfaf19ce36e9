/*
 * Builds the cache folder's path; without a current runtime it is just "/cachePromot/", with
 * nothing in front.
 */
#include "promotion/library/PromotCache.h"

#include "engine/runtime/Runtime.h"

namespace Vorbel {

std::string PromotCache::CachesDir() {
  engine::Runtime* runtime = engine::Runtime::TryCurrent();
  return (runtime ? runtime->GetDevice().TemporaryCachePath().string() : std::string()) + "/cachePromot/";
}

}  // namespace Vorbel
