#pragma once
// The achievement panel: a row per achievement record with its current stage, and the count of collected cups.
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rewards/achievements/AchievementItem.h"
#include "ui/controls/LevelListMaker.h"
#include "ui/widget/Widget.h"

class AchievementPanel : public Widget {
  ENGINE_TYPE(AchievementPanel, Widget)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::vector<engine::Ref<AchievementItem>> achievements;
  engine::Ref<LevelListMaker> maker;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Text> cupNumber;
  std::vector<engine::Ref<engine::GameObject>> achievementsList;
  std::vector<std::string> allAchievementKeys;

  void OnEnable() override;
  void FreshAchievementPanelData();
  // Posts "OnPanelBack" and takes the panel off the stack.
  void OnClose();

 protected:
  void OnCreate() override;

 private:
  void ShowCups();
};
