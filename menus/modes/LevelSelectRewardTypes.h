#pragma once
// The rewards of completed levels, handed out in the level selection: the first level in page order that was
// completed and not yet rewarded is marked rewarded, its page turned to, and its items handed out one after the
// other, each through the claim dialog: currency packs fly to their counter and are credited on arrival, other items
// show in the items tip and are granted when it closes; then the next such level follows. A level's rewards once one has sold out: the level's backup reward
// replaces the list, once.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data/LevelDataData.h"
#include "core/data/UnLockItemData.h"
#include "engine/object/Ref.h"
#include "hud/rewardfly/RewardAnimType.h"
#include "rewards/lottery/LotteryItemClaimDialog.h"
#include "services/analytics/AnalyticsEvent.h"

class LevelIcon;
class LevelSelect;

class LevelSelectRewardTypes : public AnalyticsEvent {
  ENGINE_TYPE(LevelSelectRewardTypes, AnalyticsEvent)
 public:
  static void Reflect(engine::TypeInfo& t);

  bool forceGarageInGetRewardLevel = true;
  std::string rewardItemSound = "rewardItem";
  engine::Ref<LotteryItemClaimDialog> claimDialog;
  std::vector<RewardAnimType> rewardTypes;
  engine::Ref<LevelSelect> levelSelect;
  std::function<void()> finishAction;
  engine::Ref<LevelIcon> nowRewardLevel;

  void Start() override { RewardAnimType::Init(rewardTypes); }
  void DetectLevelFinishReward();
  void StartRewardLevel(LevelIcon* level);
  void NextMission();
  void OnReward(const std::shared_ptr<UnLockItemData>& item, std::function<void()> callback);

  static bool CheckWaitForReward(const std::vector<std::shared_ptr<LevelDataData>>& levels);
  static void CheckRewardItems(const std::shared_ptr<LevelDataData>& level);
};
