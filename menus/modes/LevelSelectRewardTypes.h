#pragma once
// A level's rewards once one has sold out: the level's backup reward replaces the list, once.
#include <memory>

#include "core/data/LevelDataData.h"

class LevelSelectRewardTypes {
 public:
  static void CheckRewardItems(const std::shared_ptr<LevelDataData>& level);
};
