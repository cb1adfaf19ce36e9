/*
 * Drives one achievement row from two records: the achievement, which names its current stage, and
 * that stage. SetStage reads them and redraws the row; it runs shortly after enabling, on the
 * "SetStage" notification and after a claim. OnGetReward pays the stage, marks it collected, moves
 * the achievement to its next uncollected stage and has the panel refresh its rows. Both read the
 * stage record again first, since the current stage may have moved.
 */
#include "rewards/achievements/AchievementItem.h"

#include <cstdio>

#include "core/hub/Main.h"
#include "core/hub/NotificationCenter.h"
#include "engine/core/Log.h"
#include "engine/sound/AudioManager.h"
#include "engine/tween/Tween.h"
#include "rewards/achievements/AchievementPanel.h"
#include "ui/widget/UpperLinks.h"

void AchievementItem::Reflect(engine::TypeInfo& t) {
  t.Field("name", &AchievementItem::name);
  t.Field("describe", &AchievementItem::describe);
  t.Field("rewardText", &AchievementItem::rewardText);
  t.Field("sliderImage", &AchievementItem::sliderImage);
  t.Field("iconIamge", &AchievementItem::iconIamge);
  t.Field("getButton", &AchievementItem::getButton);
  t.Field("waitButton", &AchievementItem::waitButton);
  t.Field("cupImages", &AchievementItem::cupImages);
  t.Field("finishImage", &AchievementItem::finishImage);
  t.Field("numberText", &AchievementItem::numberText);
  t.Field("rewardObj", &AchievementItem::rewardObj);
  t.Field("_number", &AchievementItem::_number);
  t.Method("SetStage", &AchievementItem::SetStage);
  t.Method("OnGetReward", &AchievementItem::OnGetReward);
}

namespace {
std::string TwoDecimals(float v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(v));
  return buffer;
}
void Show(engine::Component* c, bool flag) {
  if (c) ToggleOjectActive(c->gameObject(), flag);
}
}  // namespace

void AchievementItem::ReadStage() {
  achievementNowStageData =
      achievementData ? Main::Sington()->GetAchievementStageData(achievementData->nowStage()) : nullptr;
}

void AchievementItem::Start() {
  if (getButton) {
    engine::Ref<AchievementItem> self(this);
    getButton->onClick.AddListener([self] {
      if (self) self->OnGetReward();
    });
  }
  ReadStage();
  NotificationCenter::DefaultCenter()->AddObserver(this, "SetStage");
}

// A row enabled while the panel is still making its list has no achievementData yet; the short
// wait gives the panel time to assign it.
void AchievementItem::OnEnable() {
  engine::Ref<AchievementItem> self(this);
  engine::Tween::DelayedCall(
      0.1f,
      [self] {
        if (self) self->SetStage();
      },
      false)
      ->SetTarget(this);
}

void AchievementItem::SetStage() {
  ReadStage();
  const AchievementStageData* stage = achievementNowStageData.get();
  if (!achievementData || !stage) return;
  // Start from the waiting look; the checks below change it for a stage that can be collected or a
  // finished row.
  Show(getButton.Get(), false);
  Show(waitButton.Get(), true);
  Show(finishImage.Get(), false);
  if (name) name->text = stage->achievementStageName();
  if (iconIamge) {
    iconIamge->sprite = GetIcon("Icon/AchievementIcon/" + achievementData->icon());
    iconIamge->SetNativeSize();
  }
  if (describe) describe->text = stage->achievementDescribe();
  if (rewardText) rewardText->text = std::to_string(stage->reward());
  // With 30 of 120 the bar fills to 0.25 and the text reads 30.00/120.00.
  const float now = achievementData->nowValue(), total = stage->totalValue();
  // A target of 0 is met from the start.
  if (sliderImage) sliderImage->SetFillAmount(total > 0 ? now / total : 1.0f);
  if (numberText) numberText->text = TwoDecimals(now) + "/" + TwoDecimals(total);
  if (now >= total && !stage->haveGet()) {
    Show(getButton.Get(), true);
    Show(waitButton.Get(), false);
  }
  // Cup j stands for stage j of the list. A missing record counts as not collected, and stages
  // beyond the last cup still count.
  int collected = 0;
  const auto& stages = achievementData->stage_list;
  for (size_t j = 0; j < stages.size(); ++j) {
    auto record = Main::Sington()->GetAchievementStageData(stages[j]);
    const bool got = record && record->haveGet();
    if (j < cupImages.size() && cupImages[j]) ToggleOjectActive(cupImages[j]->gameObject(), got);
    collected += got;
  }
  achievementNowStageData->stageNumber(collected);
  // Four collected stages finish the row: 3 leaves it as set above, 4 replaces the look.
  if (collected > 3) SetFinish(true);
}

void AchievementItem::SetFinish(bool isFinish) {
  ToggleOjectActive(rewardObj.Get(), !isFinish);
  Show(getButton.Get(), !isFinish);
  Show(waitButton.Get(), !isFinish);
  Show(finishImage.Get(), isFinish);
  // The finished row shows its target on both sides without decimals, so a target of 50 reads
  // 50/50 whatever the progress is.
  const int total = achievementNowStageData ? static_cast<int>(achievementNowStageData->totalValue()) : 0;
  if (numberText) numberText->text = std::to_string(total) + "/" + std::to_string(total);
  if (sliderImage) sliderImage->SetFillAmount(1);
}

void AchievementItem::OnGetReward() {
  ReadStage();
  AchievementStageData* stage = achievementNowStageData.get();
  // The button may be pressed again before the row refreshes: a collected stage pays nothing.
  if (!achievementData || !stage || stage->haveGet() || achievementData->nowValue() < stage->totalValue()) return;
  // Spending a negative amount credits it: a reward of 100 calls SpendCash(-100).
  Main::Sington()->SpendCash(-stage->reward());
  stage->haveGet(true);
  engine::Log::Info("Achievement collected: " + stage->Key + ", reward " + std::to_string(stage->reward()));
  // The stage just paid is already marked, so the search passes it and stops at the first
  // uncollected one in list order. When none is left, nowStage stays on this stage.
  for (const auto& key : achievementData->stage_list) {
    auto record = Main::Sington()->GetAchievementStageData(key);
    if (record && !record->haveGet()) {
      achievementData->nowStage(key);
      break;
    }
  }
  engine::AudioManager::PlaySound("Buy", 1);
  NotificationCenter::DefaultCenter()->PostNotification(this, "FreshCheckState");
  if (auto* panel = GetComponentInParent<AchievementPanel>(true)) panel->FreshAchievementPanelData();
  // Redraws this row even when no panel is found above it.
  SetStage();
}
