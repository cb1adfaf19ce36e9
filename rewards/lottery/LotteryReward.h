#pragma once
// Binds the game data's prize table to a spin control and grants what a spin lands on: coins and gold fly to their
// counters and are credited after the claim, the extra spin and the empty prize raise authored events, and every
// other prize is shown in the reward tip and granted when the tip hides.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data/LotteryData.h"
#include "engine/object/AuthoredEvent.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UITexture.h"
#include "hud/rewardfly/RewardAnimType.h"
#include "rewards/lottery/LotteryBaseControl.h"
#include "rewards/lottery/LotteryItemClaimDialog.h"

class LotteryReward : public engine::Behaviour {
  ENGINE_TYPE(LotteryReward, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::string analyticsKeyWord = "Lottery";
  engine::Ref<engine::GameObject> lotteryButtonRoot;
  engine::Ref<LotteryBaseControl> lottery;
  engine::Ref<LotteryItemClaimDialog> claimDialog;
  std::vector<std::shared_ptr<LotteryData>> datas;
  LotteryBaseElement::ViewData::List viewDatas;
  engine::Ref<engine::Transform> testButtonParent;
  std::vector<engine::Ref<engine::Button>> testButtons;
  engine::AuthoredEvent<> additionInitAction;
  engine::AuthoredEvent<> emptyRewardAction;
  engine::AuthoredEvent<> autoLotteryChangceRewardAction;
  std::string rewardItemSound = "rewardItem";
  std::vector<RewardAnimType> rewardTypes;

  void Start() override;
  void PurchaseRewardEvent();
  void StartAction() { StartAction(-1); }
  void StartAction(int forceRewardIndex);
  void StartActionWithDelay(float delayTime);
  void ToggleLotteryButton(bool flag);
  void ShowLotteryButtonWithDelay(float delayTime);
  void CheckAvailable();
  void InitGetRewardAnimItems() { RewardAnimType::Init(rewardTypes); }
  void OnReward(LotteryBaseElement* evt);
  void GetTestButtons();
  void AddTestButtonEvnet();
  void OnTestButtonClick(engine::Button* evt);

  // From a spin's start until its prize is handled: paid spins are not offered meanwhile.
  bool prizePending() const { return prizePending_; }

  static void ShowItemsTipW(const std::shared_ptr<engine::UITexture>& iconSprite, std::function<void()> callback);

 private:
  void SetPrizePending(bool pending);
  bool prizePending_ = false;
};
