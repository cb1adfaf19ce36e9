#pragma once
// The promotion client's file cache of pictures and videos.
#include <string>

namespace Vorbel {

class PromotCache {
 public:
  // The cache folder: the temporary-cache path + "/cachePromot/".
  static std::string CachesDir();
};

}  // namespace Vorbel
