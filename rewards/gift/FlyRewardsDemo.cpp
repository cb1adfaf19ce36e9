/*
 * Supplies the concrete rewards of the flying gift: game time, cash and gold.
 * InitGiftRewardActions puts the time reward into the FlyRewards table; the other two are reached
 * through their reflected methods. Each reward goes through the same steps: a tip is shown, its OK
 * starts the reward animation, and the amount is credited by the action handed to that animation.
 */
#include "rewards/gift/FlyRewardsDemo.h"

#include "core/hub/Main.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/runtime/Time.h"
#include "missions/rule/CarParkGameRule.h"
#include "rewards/gift/FlyRewardControl.h"
#include "ui/widget/UpperLinks.h"

void FlyRewardsDemo::Reflect(engine::TypeInfo& t) {
  t.Field("FlyRewardsAciton", &FlyRewardsDemo::FlyRewardsAciton);
  t.Field("moneyRewardText", &FlyRewardsDemo::moneyRewardText);
  t.Field("moneyRewarAnim", &FlyRewardsDemo::moneyRewarAnim);
  t.Field("goldRewardText", &FlyRewardsDemo::goldRewardText);
  t.Field("goldRewarAnim", &FlyRewardsDemo::goldRewarAnim);
  t.Field("hpRewardText", &FlyRewardsDemo::hpRewardText);
  t.Field("hpRewarAnim", &FlyRewardsDemo::hpRewarAnim);
  t.Field("oilRewardText", &FlyRewardsDemo::oilRewardText);
  t.Field("oilRewarAnim", &FlyRewardsDemo::oilRewarAnim);
  t.Field("timeRewardText", &FlyRewardsDemo::timeRewardText);
  t.Field("timeRewarAnim", &FlyRewardsDemo::timeRewarAnim);
  t.Method("AddGameTime", &FlyRewardsDemo::AddGameTime);
  t.Method("AddMoney", &FlyRewardsDemo::AddMoney);
  t.Method("AddGoldMoney", &FlyRewardsDemo::AddGoldMoney);
}

namespace {
std::string Now() { return engine::Strings::ToString(engine::Time::time()); }
void Hide(GetRewardAnim* anim) {
  if (anim) ToggleOjectActive(anim->gameObject(), false);
}
}  // namespace

void FlyRewardsDemo::InitGiftRewardActions() {
  // A second call must not replace the table again.
  if (InitRewardFlag) return;
  InitRewardFlag = true;
  // These displays start hidden.
  Hide(moneyRewarAnim.Get());
  Hide(goldRewarAnim.Get());
  Hide(hpRewarAnim.Get());
  engine::Ref<FlyRewardsDemo> self(this);
  std::vector<FlyRewards::ActionConfigure> actions;
  // As the single entry, its weight of 100 becomes the whole range from 0 to 1, so each draw gives
  // 120 seconds. SetActionList drops whatever was in the table before.
  actions.emplace_back(
      [self] {
        if (self) self->AddGameTime(120);
      },
      100.0f);
  if (FlyRewardsAciton) FlyRewardsAciton->SetActionList(std::move(actions));
}

// The callback runs when the tip is confirmed. Without a control on this object, or without its
// dialog, it runs at once, so the reward does not depend on the dialog being there.
void FlyRewardsDemo::ShowDialogTip(const std::string& info, std::function<void()> callback) {
  auto* control = GetComponent<FlyRewardControl>();
  if (control && control->dialogPanel_FlyReward)
    control->dialogPanel_FlyReward->ShowInfo(info, std::move(callback), true, nullptr, nullptr, nullptr);
  else
    GetRewardAnim::InvokeAction(callback);
}

void FlyRewardsDemo::AddGameTime(int time) {
  engine::Log::Info("Extra " + std::to_string(time) + " secs added! --> TIme " + Now());
  engine::Ref<FlyRewardsDemo> self(this);
  ShowDialogTip("Extra " + std::to_string(time) + " secs added!", [self, time] {
    // The tip can stay open for long, and this component may be gone by the time it is confirmed.
    if (!self) return;
    FlyRewards::PlayRewardAnim(time, self->timeRewardText.Get(), self->timeRewarAnim.Get(), [time] {
      // The rule is looked up when the time is credited, not when the tip opens, because the level
      // may have ended in between; without a rule nothing is added.
      if (CarParkGameRule* rule = CarParkGameRule::single.Get()) rule->time += static_cast<float>(time);
    });
  });
}

// The count is put into the tip between colour tags: 500 shows as a green 500 followed by "Cash."
void FlyRewardsDemo::AddMoney(int count) {
  engine::Log::Info("AddMoneu " + std::to_string(count) + " --> TIme " + Now());
  engine::Ref<FlyRewardsDemo> self(this);
  ShowDialogTip("You got <color=green>" + std::to_string(count) + "</color> Cash.", [self, count] {
    if (!self) return;
    // The inner action captures just the count, so crediting does not need this component to be
    // alive.
    FlyRewards::PlayRewardAnim(count, self->moneyRewardText.Get(), self->moneyRewarAnim.Get(),
                               [count] { Main::EarnMoney(count, true, false, false); });
  });
}

// Differs from AddMoney in its text and animation, and in the third argument of EarnMoney, which
// is true for gold and false for cash.
void FlyRewardsDemo::AddGoldMoney(int count) {
  engine::Log::Info("AddGoldMoney " + std::to_string(count) + " --> TIme " + Now());
  engine::Ref<FlyRewardsDemo> self(this);
  ShowDialogTip("You got <color=green>" + std::to_string(count) + "</color> Gold.", [self, count] {
    if (!self) return;
    FlyRewards::PlayRewardAnim(count, self->goldRewardText.Get(), self->goldRewarAnim.Get(),
                               [count] { Main::EarnMoney(count, true, true, false); });
  });
}
