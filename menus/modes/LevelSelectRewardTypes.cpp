#include "menus/modes/LevelSelectRewardTypes.h"

#include <algorithm>

#include "core/data/DataStoreExtensions.h"
#include "core/hub/Main.h"

void LevelSelectRewardTypes::CheckRewardItems(const std::shared_ptr<LevelDataData>& level) {
  if (!level) return;
  const auto& items = level->levelRewardItems;
  const bool allAvailable =
      std::all_of(items.begin(), items.end(), [](const auto& item) { return Main::CheckUnlockItemsAvailable(item); });
  if (allAvailable || level->backupRewardItemKey().empty()) return;
  auto backup = DataStoreExtensions::TryGetCustom<UnLockItemData>(level->backupRewardItemKey());
  level->levelRewardItems =
      backup ? std::vector<std::shared_ptr<UnLockItemData>>{backup} : std::vector<std::shared_ptr<UnLockItemData>>{};
  level->backupRewardItemKey("");
  level->Set_levelRewardItems();
}
