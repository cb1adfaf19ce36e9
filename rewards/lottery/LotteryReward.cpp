/*
 * Carries a prize from the data rows to the player. PurchaseRewardEvent turns the rows into
 * ViewData records and hands them to the spin control; OnReward takes the cell a spin ended on and
 * chooses one way to pay it. Most of that work happens in later callbacks, from the claim, the
 * flight or the tip, so they hold a Ref to this object and test it before use. The prizePending_
 * flag spans the whole path: the control's start event sets it, and the last step of a payout
 * clears it.
 */
#include "rewards/lottery/LotteryReward.h"

#include <algorithm>

#include "core/data/DataKeys.h"
#include "core/data/DataStoreExtensions.h"
#include "core/hub/Main.h"
#include "core/hub/NotificationCenter.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "hud/panels/ItemsTipW.h"
#include "hud/panels/SoundSetting.h"
#include "rewards/grant/RewardGrant.h"

void LotteryReward::Reflect(engine::TypeInfo& t) {
  t.Field("analyticsKeyWord", &LotteryReward::analyticsKeyWord);
  t.Field("lotteryButtonRoot", &LotteryReward::lotteryButtonRoot);
  t.Field("lottery", &LotteryReward::lottery);
  t.Field("claimDialog", &LotteryReward::claimDialog);
  t.Field("testButtonParent", &LotteryReward::testButtonParent);
  t.Field("testButtons", &LotteryReward::testButtons);
  t.Field("additionInitAction", &LotteryReward::additionInitAction);
  t.Field("emptyRewardAction", &LotteryReward::emptyRewardAction);
  t.Field("autoLotteryChangceRewardAction", &LotteryReward::autoLotteryChangceRewardAction);
  t.Field("rewardItemSound", &LotteryReward::rewardItemSound);
  t.Field("rewardTypes", &LotteryReward::rewardTypes);
  t.Method("PurchaseRewardEvent", &LotteryReward::PurchaseRewardEvent);
  // The cast picks the overload without arguments, as the name alone is ambiguous.
  t.Method("StartAction", static_cast<void (LotteryReward::*)()>(&LotteryReward::StartAction));
  t.Method("StartActionWithDelay", &LotteryReward::StartActionWithDelay);
  t.Method("ToggleLotteryButton", &LotteryReward::ToggleLotteryButton);
  t.Method("ShowLotteryButtonWithDelay", &LotteryReward::ShowLotteryButtonWithDelay);
  t.Method("CheckAvailable", &LotteryReward::CheckAvailable);
  t.Method("OnReward", &LotteryReward::OnReward);
  t.Method("InitGetRewardAnimItems", &LotteryReward::InitGetRewardAnimItems);
}

// The prizes are built once directly; after that the notification of the same name builds them
// again.
void LotteryReward::Start() {
  PurchaseRewardEvent();
  NotificationCenter::DefaultCenter()->AddObserver(this, "PurchaseRewardEvent");
  if (lottery) {
    engine::Ref<LotteryReward> self(this);
    lottery->callbackEvents.startEvent.AddListener([self] {
      if (self) self->SetPrizePending(true);
    });
  }
  AddTestButtonEvnet();
  RewardAnimType::Init(rewardTypes);
  additionInitAction.Invoke();
}

void LotteryReward::PurchaseRewardEvent() {
  datas = DataStoreExtensions::GetDataList<LotteryData>();
  // Must come before the sort, whose comparison dereferences each row. Orders 2, -1, 0 leave 0, 2
  // after both steps.
  std::erase_if(datas, [](const std::shared_ptr<LotteryData>& row) { return !row || row->lotteryListOrder() < 0; });
  // A stable sort keeps rows of equal order in the order the data gave them.
  std::stable_sort(datas.begin(), datas.end(), [](const auto& a, const auto& b) {
    return a->lotteryListOrder() < b->lotteryListOrder();
  });
  LotteryBaseElement::ViewData::CheckDatas(viewDatas, datas);
  // The wheel shows the rows in their order; records of rows no longer listed stay off it.
  LotteryBaseElement::ViewData::List ordered;
  for (const auto& row : datas)
    if (auto record = LotteryBaseElement::ViewData::GetTargetData(viewDatas, row->Key)) ordered.push_back(record);
  if (lottery) lottery->SetDatas(ordered);
}

void LotteryReward::StartAction(int forceRewardIndex) {
  if (lottery) lottery->StartAction(forceRewardIndex);
}

void LotteryReward::StartActionWithDelay(float delayTime) {
  engine::Ref<LotteryReward> self(this);
  // The last argument makes the delay ignore the time scale, so it also runs out while the game is
  // paused.
  engine::Tween::DelayedCall(
      delayTime,
      [self] {
        if (self) self->StartAction(-1);
      },
      true);
}

void LotteryReward::ToggleLotteryButton(bool flag) {
  if (lotteryButtonRoot && lotteryButtonRoot->activeSelf() != flag) lotteryButtonRoot->SetActive(flag);
}

// Ends the pending state as well as showing the button. The empty-prize and extra-spin branches of
// OnReward clear neither themselves, they only raise their events.
void LotteryReward::ShowLotteryButtonWithDelay(float delayTime) {
  engine::Ref<LotteryReward> self(this);
  engine::Tween::DelayedCall(
      delayTime,
      [self] {
        if (!self) return;
        self->ToggleLotteryButton(true);
        self->SetPrizePending(false);
      },
      true);
}

void LotteryReward::CheckAvailable() {
  if (lottery) lottery->CheckAvailable();
}

void LotteryReward::SetPrizePending(bool pending) {
  // Without this test, repeated calls would post the notification although nothing changed.
  if (prizePending_ == pending) return;
  prizePending_ = pending;
  NotificationCenter::DefaultCenter()->PostNotification(this, "FreshDailySpinButton");
}

void LotteryReward::ShowItemsTipW(const std::shared_ptr<engine::UITexture>& iconSprite, std::function<void()> callback) {
  // The callback is kept only when the tip is made; without a tip the prize is granted at once, not lost.
  auto keep = std::make_shared<std::function<void()>>(std::move(callback));
  // The function is shared between the tip's callback and this call. Had it been moved into the
  // callback alone, nothing would be left to run when no tip is made.
  if (!ItemsTipW::ShowItemsTipW(iconSprite, [keep] { GetRewardAnim::InvokeAction(*keep); }))
    GetRewardAnim::InvokeAction(*keep);
}

// The branches are tried in order: no cell, the empty prize, coin and gold packs, the extra spin,
// then everything else. The two special prizes are known by their item key, the packs by their
// item type.
void LotteryReward::OnReward(LotteryBaseElement* evt) {
  SoundSetting::PlaySound(rewardItemSound);
  if (!evt) {
    engine::Log::Warning("Lottery spin ended on no prize", name());
    SetPrizePending(false);
    return;
  }
  const auto data = evt->data;
  engine::Log::Info(std::string(evt->GetType().Name()) + ":" + data->ToString());
  // Copied out now, because the callbacks below run later, when the cell may already show another
  // prize.
  const auto item = data->unLockItem;
  const auto icon = data->iconSprite;
  const std::string info = data->info;
  // An item without a type, or no item at all, gives an empty kind, which matches neither pack.
  const std::string kind = item && item->itemType() ? item->itemType()->Key : "";
  engine::Ref<LotteryReward> self(this);
  if (item && item->Key == "IgnoreNullUnlockItem") {
    emptyRewardAction.Invoke();
    return;
  }
  if (kind == engine::EnumName(ItemTypeDataKeys::CashPack) || kind == engine::EnumName(ItemTypeDataKeys::GoldPack)) {
    const bool gold = kind == engine::EnumName(ItemTypeDataKeys::GoldPack);
    // A gold pack pays its coin amount, as gold.
    const int amount = item->coin();
    // Three steps in a row: claim, flight, credit. For a gold pack whose coin() is 500, the icon
    // flies to the Gold position and 500 is then added with the gold argument true.
    LotteryItemClaimDialog::ShowClaimDialog(claimDialog.Get(), icon, info, [self, gold, amount, icon, info] {
      if (!self) return;
      RewardAnimType::PlayRewardAnim(self->rewardTypes,
                                     gold ? FinalPosition::PositionType::Gold : FinalPosition::PositionType::Money,
                                     icon, info, [self, gold, amount] {
                                       // Credited before the test of self, so a screen closed
                                       // during the flight does not cost the player the amount.
                                       Main::AdjustMoney(amount, true, gold, false);
                                       if (!self) return;
                                       self->ToggleLotteryButton(true);
                                       self->SetPrizePending(false);
                                     });
    });
    return;
  }
  if (item && item->Key == "LotteryChanceUnlock") {
    autoLotteryChangceRewardAction.Invoke();
    return;
  }
  LotteryItemClaimDialog::ShowClaimDialog(claimDialog.Get(), icon, info, [self, item, icon] {
    if (!self) return;
    ShowItemsTipW(icon, [self, item] {
      // Also runs when this object has gone while the tip was up; the analytics word then falls
      // back to "Lottery".
      RewardGrant::RewardItem(self.Get(), item, self ? self->analyticsKeyWord : "Lottery", true);
      if (self) self->SetPrizePending(false);
    });
    // The button comes back while the tip is still showing; the pending flag stays set until the
    // grant above has run.
    self->ToggleLotteryButton(true);
  });
}

void LotteryReward::GetTestButtons() {
  testButtons.clear();
  if (!testButtonParent) return;
  for (engine::Button* b : testButtonParent->gameObject()->GetComponentsInChildren<engine::Button>(false))
    testButtons.emplace_back(b);
}

// Old listeners are removed first, so calling this again does not make one click start several
// spins. Each label shows the button's index, the one OnTestButtonClick works from.
void LotteryReward::AddTestButtonEvnet() {
  for (size_t i = 0; i < testButtons.size(); ++i) {
    engine::Button* button = testButtons[i].Get();
    if (!button) continue;
    button->onClick.RemoveAllListeners();
    engine::Ref<LotteryReward> self(this);
    engine::Ref<engine::Button> ref(button);
    button->onClick.AddListener([self, ref] {
      if (self) self->OnTestButtonClick(ref.Get());
    });
    if (auto* label = button->GetComponentInChildren<engine::Text>()) label->text = std::to_string(i);
  }
}

void LotteryReward::OnTestButtonClick(engine::Button* evt) {
  int index = -1;
  for (size_t i = 0; i < testButtons.size(); ++i)
    if (testButtons[i].Get() == evt) index = static_cast<int>(i);
  const int cells = lottery ? static_cast<int>(lottery->items.size()) : 0;
  // A button that is not in the list, or a control without cells, starts a spin with -1, as the
  // plain StartAction does. Otherwise the index wraps: button 9 with 8 cells forces cell 1.
  if (index == -1 || cells == 0)
    StartAction(-1);
  else
    StartAction(index % cells);
}
