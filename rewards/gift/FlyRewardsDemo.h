#pragma once
// The play scene's gift actions: extra level time (the one the gift gives), coins and gold; each shows its result
// in the gift dialog and, after OK, flies "+n" and applies the reward.
#include <functional>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "hud/rewardfly/GetRewardAnim.h"
#include "rewards/gift/FlyRewards.h"

class FlyRewardsDemo : public engine::Behaviour {
  ENGINE_TYPE(FlyRewardsDemo, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<FlyRewards> FlyRewardsAciton;
  engine::Ref<engine::Text> moneyRewardText;
  engine::Ref<GetRewardAnim> moneyRewarAnim;
  engine::Ref<engine::Text> goldRewardText;
  engine::Ref<GetRewardAnim> goldRewarAnim;
  engine::Ref<engine::Text> hpRewardText;
  engine::Ref<GetRewardAnim> hpRewarAnim;
  engine::Ref<engine::Text> oilRewardText;
  engine::Ref<GetRewardAnim> oilRewarAnim;
  engine::Ref<engine::Text> timeRewardText;
  engine::Ref<GetRewardAnim> timeRewarAnim;
  bool InitRewardFlag = false;

  void Start() override { InitGiftRewardActions(); }
  void InitGiftRewardActions();
  void AddGameTime(int time);
  void AddMoney(int count);
  void AddGoldMoney(int count);
  void AddHpPercent(float) {}
  void ShowDialogTip(const std::string& info, std::function<void()> callback);
};
