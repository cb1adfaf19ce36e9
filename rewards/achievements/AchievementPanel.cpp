/*
 * Builds the rows for the achievement keys, hands each row its record, and shows the collected
 * cups against all cups. OnCreate pairs rows and keys by position; later refreshes fetch the
 * records again and tell the rows to redraw through the "SetStage" notification. A claim in a row
 * comes back here through FreshAchievementPanelData, which also updates the cup count.
 */
#include "rewards/achievements/AchievementPanel.h"

#include "core/data/DataStoreExtensions.h"
#include "core/hub/Main.h"
#include "core/hub/NotificationCenter.h"
#include "rewards/AchievementManager.h"
#include "ui/widget/WidgetManager.h"

void AchievementPanel::Reflect(engine::TypeInfo& t) {
  t.Field("maker", &AchievementPanel::maker);
  t.Field("closeButton", &AchievementPanel::closeButton);
  t.Field("cupNumber", &AchievementPanel::cupNumber);
  t.Method("FreshAchievementPanelData", &AchievementPanel::FreshAchievementPanelData);
  t.Method("OnClose", &AchievementPanel::OnClose);
}

void AchievementPanel::OnCreate() {
  Widget::OnCreate();
  NotificationCenter::DefaultCenter()->AddObserver(this, "FreshAchievementPanelData");
  if (closeButton) {
    engine::Ref<AchievementPanel> self(this);
    closeButton->onClick.AddListener([self] {
      if (self) self->OnClose();
    });
  }
  allAchievementKeys = DataStoreExtensions::GetKeysList<AchievementData>();
  if (maker) achievementsList = maker->MakeList(static_cast<int>(allAchievementKeys.size()));
  // The shorter of the two lists sets the limit, so without a maker there are no rows and the loop
  // does nothing.
  for (size_t i = 0; i < achievementsList.size() && i < allAchievementKeys.size(); ++i) {
    auto* item = achievementsList[i] ? achievementsList[i]->GetComponent<AchievementItem>() : nullptr;
    if (!item) continue;
    achievements.emplace_back(item);
    item->achievementData = Main::Sington()->GetAchievementData(allAchievementKeys[i]);
    item->_number = static_cast<int>(i);
  }
}

void AchievementPanel::ShowCups() {
  AchievementManager* manager = AchievementManager::GetSington();
  if (cupNumber) cupNumber->text = std::to_string(manager->getNowCupNumber()) + "/" + std::to_string(manager->getAllCupNumber());
}

void AchievementPanel::OnEnable() {
  Widget::OnEnable();
  ShowCups();
}

void AchievementPanel::FreshAchievementPanelData() {
  allAchievementKeys = DataStoreExtensions::GetKeysList<AchievementData>();
  for (size_t i = 0; i < allAchievementKeys.size() && i < achievements.size(); ++i)
    if (achievements[i]) achievements[i]->achievementData = Main::Sington()->GetAchievementData(allAchievementKeys[i]);
  // The records must be in place before the post, because each row draws from its own
  // achievementData in SetStage.
  NotificationCenter::DefaultCenter()->PostNotification(this, "SetStage");
  ShowCups();
}

void AchievementPanel::OnClose() {
  NotificationCenter::DefaultCenter()->PostNotification(this, "OnPanelBack");
  WidgetManager* m = WidgetManager::Instance();
  // Pop only runs on a stack with something on it; the notification above goes out either way.
  if (m && m->nowStackSize() > 0) m->Pop(true);
}
