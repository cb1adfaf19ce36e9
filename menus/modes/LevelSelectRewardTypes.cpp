/*
 * Hands out level rewards as a chain of callbacks rather than a loop, because each item waits for
 * the player. DetectLevelFinishReward picks a level, StartRewardLevel marks it and sets
 * finishAction, and NextMission takes one item off the list and gives it to OnReward, whose
 * callback leads back to NextMission. An empty list runs finishAction, which searches for the next
 * level. The progress is held in nowRewardLevel and in the level's shrinking levelRewardItems.
 */
#include "menus/modes/LevelSelectRewardTypes.h"

#include <algorithm>

#include "core/data/DataStoreExtensions.h"
#include "core/hub/Main.h"
#include "engine/core/Log.h"
#include "hud/panels/ItemsTipW.h"
#include "hud/panels/SoundSetting.h"
#include "menus/modes/LevelIcon.h"
#include "menus/modes/LevelSelect.h"
#include "rewards/grant/RewardGrant.h"
#include "ui/widget/UpperLinks.h"

void LevelSelectRewardTypes::Reflect(engine::TypeInfo& t) {
  t.Field("forceGarageInGetRewardLevel", &LevelSelectRewardTypes::forceGarageInGetRewardLevel)
      .Field("rewardItemSound", &LevelSelectRewardTypes::rewardItemSound)
      .Field("claimDialog", &LevelSelectRewardTypes::claimDialog)
      .Field("rewardTypes", &LevelSelectRewardTypes::rewardTypes)
      .Field("levelSelect", &LevelSelectRewardTypes::levelSelect);
  t.Method("DetectLevelFinishReward", &LevelSelectRewardTypes::DetectLevelFinishReward)
      .Method("NextMission", &LevelSelectRewardTypes::NextMission);
}

namespace {
// A completed level with no items is not pending, so it is passed over without being marked as
// rewarded.
bool Pending(const std::shared_ptr<LevelDataData>& level) {
  return level && level->isCompleted() && !level->hadRewarded() && !level->levelRewardItems.empty();
}
}  // namespace

bool LevelSelectRewardTypes::CheckWaitForReward(const std::vector<std::shared_ptr<LevelDataData>>& levels) {
  return std::any_of(levels.begin(), levels.end(), Pending);
}

// One unavailable item is enough to replace the whole list: three items with one sold out become
// the single backup item. An empty list counts as available, since all_of is true for it, and
// stays empty.
void LevelSelectRewardTypes::CheckRewardItems(const std::shared_ptr<LevelDataData>& level) {
  if (!level) return;
  const auto& items = level->levelRewardItems;
  const bool allAvailable =
      std::all_of(items.begin(), items.end(), [](const auto& item) { return Main::CheckUnlockItemsAvailable(item); });
  if (allAvailable || level->backupRewardItemKey().empty()) return;
  auto backup = DataStoreExtensions::TryGetCustom<UnLockItemData>(level->backupRewardItemKey());
  // A backup key that finds no record leaves the level with no items at all.
  level->levelRewardItems =
      backup ? std::vector<std::shared_ptr<UnLockItemData>>{backup} : std::vector<std::shared_ptr<UnLockItemData>>{};
  // With the key cleared, a later call returns at the check above, so the swap cannot happen
  // twice.
  level->backupRewardItemKey("");
  level->Set_levelRewardItems();
}

void LevelSelectRewardTypes::DetectLevelFinishReward() {
  LevelSelect* panel = levelSelect.Get();
  if (!panel) return;
  // The flat list is built from the groups only while it is empty; later rounds of the chain reuse
  // it, and its order decides which level comes first.
  if (panel->levels.empty())
    for (const auto& group : panel->levelGroups)
      if (group)
        for (const auto& icon : group->items)
          if (icon) panel->levels.push_back(icon);
  for (const auto& icon : panel->levels)
    if (icon && Pending(icon->data)) {
      // Only one level is started per call. The others wait until finishAction calls this method
      // again.
      StartRewardLevel(icon.Get());
      return;
    }
}

void LevelSelectRewardTypes::StartRewardLevel(LevelIcon* level) {
  if (!level || !level->data) return;
  nowRewardLevel = level;
  // Marked first: leaving half-way through never hands the same items out twice.
  level->data->hadRewarded(true);
  // The callbacks hold a Ref instead of the bare pointer, so one that runs after this object is
  // gone does nothing.
  engine::Ref<LevelSelectRewardTypes> self(this);
  finishAction = [self] {
    if (LevelSelectRewardTypes* s = self.Get()) s->DetectLevelFinishReward();
  };
  if (LevelSelect* panel = levelSelect.Get()) panel->SetTargetPage(level);
  NextMission();
}

void LevelSelectRewardTypes::NextMission() {
  LevelIcon* level = nowRewardLevel.Get();
  if (level && level->data && !level->data->levelRewardItems.empty()) {
    auto& items = level->data->levelRewardItems;
    // The pointer is copied and the entry erased before OnReward runs. A null item calls back at
    // once and re-enters NextMission, which would otherwise meet the same entry again.
    auto item = items.front();
    items.erase(items.begin());
    // With forceGarageInGetRewardLevel set, the list is shortened in the level's record without
    // this call after each item.
    if (!forceGarageInGetRewardLevel) level->data->Set_levelRewardItems();
    engine::Ref<LevelSelectRewardTypes> self(this);
    OnReward(item, [self] {
      if (LevelSelectRewardTypes* s = self.Get()) s->NextMission();
    });
    return;
  }
  if (level) level->FreshData(level->data);
  // Cleared before finishAction, which may start another level and set nowRewardLevel itself;
  // clearing it afterwards would wipe that level out and end the chain early.
  nowRewardLevel = nullptr;
  if (finishAction) finishAction();
}

void LevelSelectRewardTypes::OnReward(const std::shared_ptr<UnLockItemData>& item, std::function<void()> callback) {
  SoundSetting::PlaySound(rewardItemSound);
  // An empty entry still has to call back, or the remaining items would never be reached.
  if (!item) {
    if (callback) callback();
    return;
  }
  engine::Log::Info(std::string("LevelSelectRewardTypes") + " On Reward :" + item->Key);
  const auto icon = GetIcon(item->firstPurchaseIcon());
  const std::string info = item->info();
  const std::string kind = item->itemType() ? item->itemType()->Key : std::string();
  engine::Ref<LevelSelectRewardTypes> self(this);
  // An item without a type has an empty kind and therefore takes this path, as does any kind other
  // than the two packs.
  if (kind != "CashPack" && kind != "GoldPack") {
    LotteryItemClaimDialog::ShowClaimDialog(claimDialog.Get(), icon, info, [self, item, icon, callback] {
      ItemsTipW::ShowItemsTipW(icon, [self, item] {
        if (LevelSelectRewardTypes* s = self.Get()) RewardGrant::RewardItem(s, item, s->analyticsKeyWord, true);
      });
      // This runs as soon as the tip has been requested and does not wait for the tip's own
      // callback, which does the granting.
      if (callback) callback();
    });
    return;
  }
  const bool isGold = kind == "GoldPack";
  LotteryItemClaimDialog::ShowClaimDialog(claimDialog.Get(), icon, info, [self, item, icon, info, isGold, callback] {
    LevelSelectRewardTypes* s = self.Get();
    if (!s) return;
    RewardAnimType::PlayRewardAnim(
        s->rewardTypes, isGold ? FinalPosition::PositionType::Gold : FinalPosition::PositionType::Money, icon, info,
        [item, isGold, callback] {
          // A gold pack is credited its coin value as gold, as the level rewards always did.
          Main::AdjustMoney(item->coin(), true, isGold, false);
          // Called from the animation's callback, so the next item starts only after this pack has
          // been credited.
          if (callback) callback();
        });
  });
}
