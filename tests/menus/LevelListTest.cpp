// The forklift level list: cached for the run, its star total, and a sold-out reward replaced by the backup once.
#include <gtest/gtest.h>

#include "core/data/DataStoreExtensions.h"
#include "core/hub/Main.h"
#include "engine/testing/RuntimeFixture.h"
#include "menus/modes/LevelSelect.h"

namespace menus_test {

using ForkliftLevels = engine::testing::RuntimeFixture;

// Checks when the cached level list swaps a sold-out reward for its backup. Passing true runs the
// stock check over the list, while passing false just returns it. The test edits level objects
// that the cache shares, so its changes are visible to the later calls.
TEST_F(ForkliftLevels, ASoldOutRewardGivesWayToTheBackupOnce) {
  const auto& levels = LevelSelect::GetForkLiftLevelDatas(true);
  ASSERT_GE(levels.size(), 2u);
  for (const auto& level : levels) EXPECT_EQ(level->Key.rfind("Forklift_", 0), 0u) << level->Key;
  auto soldOut = std::make_shared<UnLockItemData>("LevelRewardCoin1");
  soldOut->goodCount(0);
  auto first = levels[0], second = levels[1];
  // Both levels get the same sold-out item, which leaves the backup key as the only difference
  // that matters.
  for (const auto& level : {first, second}) level->levelRewardItems = {soldOut};
  first->backupRewardItemKey("LevelRewardCoin7");
  second->backupRewardItemKey("");
  first->nowStars(2);
  second->nowStars(3);

  // Comparing addresses proves that the same list object is returned, not an equal copy.
  EXPECT_EQ(&LevelSelect::GetForkLiftLevelDatas(false), &levels);
  EXPECT_EQ(first->levelRewardItems[0], soldOut) << "a cached read checks nothing";
  LevelSelect::GetForkLiftLevelDatas(true);
  ASSERT_EQ(first->levelRewardItems.size(), 1u);
  EXPECT_EQ(first->levelRewardItems[0]->Key, "LevelRewardCoin7");
  // The swap uses up the key, so a later check cannot apply the backup a second time.
  EXPECT_EQ(first->backupRewardItemKey(), "");
  EXPECT_EQ(second->levelRewardItems[0], soldOut) << "no backup: the sold-out reward stays";
  EXPECT_EQ(LevelSelect::GetTotalStarCount({first, second}), 5);
  EXPECT_EQ(LevelSelect::GetTotalStarCount({}), 0);
}

}  // namespace menus_test
