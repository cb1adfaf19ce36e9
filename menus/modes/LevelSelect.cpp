#include "menus/modes/LevelSelect.h"

#include "core/data/DataKeys.h"
#include "core/hub/Main.h"
#include "core/hub/ModeInfo.h"
#include "menus/modes/LevelSelectRewardTypes.h"

const std::vector<std::shared_ptr<LevelDataData>>& LevelSelect::GetForkLiftLevelDatas(bool forceFresh) {
  if (forceFresh) _forkliftLevelDatas.clear();
  if (_forkliftLevelDatas.empty()) {
    auto mode = ModeInfo::GetSington()->GetModeData(ModeDataDataKeys::Mode_ForkliftLevel);
    if (!mode) return _forkliftLevelDatas;
    const std::string prefix = mode->modeName() + "_";
    for (const auto& level : Main::Sington()->cacheLevelDatas()) {
      if (!level || level->Key.rfind(prefix, 0) != 0) continue;
      LevelSelectRewardTypes::CheckRewardItems(level);
      _forkliftLevelDatas.push_back(level);
    }
  }
  return _forkliftLevelDatas;
}

int LevelSelect::GetTotalStarCount(const std::vector<std::shared_ptr<LevelDataData>>& levels) {
  int total = 0;
  for (const auto& level : levels)
    if (level) total += level->nowStars();
  return total;
}
