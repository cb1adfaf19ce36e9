#pragma once
// The forklift levels as the garage and the level selection read them: the records of the forklift level mode in
// data order, kept for the whole run, and their star total.
#include <memory>
#include <vector>

#include "core/data/LevelDataData.h"

class LevelSelect {
 public:
  // The cached list; `forceFresh` builds it again (and checks every level's rewards once more).
  static const std::vector<std::shared_ptr<LevelDataData>>& GetForkLiftLevelDatas(bool forceFresh);
  static int GetTotalStarCount(const std::vector<std::shared_ptr<LevelDataData>>& levels);

  static inline std::vector<std::shared_ptr<LevelDataData>> _forkliftLevelDatas;
};
