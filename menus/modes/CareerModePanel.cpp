/*
 * Fills the career panel with one CareerModeIcon per level key and can open them all at once.
 * Start pairs the cards made by the maker with the level keys by index and copies each record into
 * its card. The cards stay in levelList, which UnlockAll walks again in the same key order.
 */
#include "menus/modes/CareerModePanel.h"

#include "core/hub/Main.h"
#include "engine/core/Log.h"
#include "menus/modes/CareerModeIcon.h"
#include "ui/widget/UpperLinks.h"

void CareerModePanel::Reflect(engine::TypeInfo& t) {
  t.Field("maker", &CareerModePanel::maker)
      .Field("mapPanel", &CareerModePanel::mapPanel)
      .Field("introInfo", &CareerModePanel::introInfo)
      .Field("selectType1", &CareerModePanel::selectType1);
  t.Method("UnlockAll", &CareerModePanel::UnlockAll)
      .Method("FreshCareerModeLevelPosition", &CareerModePanel::FreshCareerModeLevelPosition);
}

void CareerModePanel::Start() {
  if (introInfo)
    if (auto mode = Main::Sington()->GetModeData(ModeDataDataKeys::Mode_StoryLine)) introInfo->text = mode->info();
  const auto keys = LevelKeysWith("CareerMode");
  if (maker) levelList = maker->MakeList(static_cast<int>(keys.size()));
  // The shorter of the two lists ends the loop; without a maker levelList is empty and no card is
  // filled.
  for (size_t n = 0; n < levelList.size() && n < keys.size(); ++n) {
    auto* icon = levelList[n] ? levelList[n]->GetComponent<CareerModeIcon>() : nullptr;
    auto record = Main::Sington()->GetNowModeLevelData(keys[n]);
    if (!icon || !record) continue;
    icon->level = record->levelNumber();
    icon->starCount = record->nowStars();
    // Comes after level and starCount because SetLock draws the number and the stars from them.
    icon->SetLock(!record->isunlock());
    icon->levelData = record;
    icon->islock = !record->isunlock();
    icon->price = record->unlockMoney();
    if (icon->priceText) icon->priceText->text = std::to_string(record->unlockMoney());
    if (icon->levelBG) icon->levelBG->sprite = GetIcon("Icon/CareerModeLevelIcon/" + record->viewPath());
  }
  Invoke("FreshCareerModeLevelPosition", 1.0f);
}

void CareerModePanel::UnlockAll() {
  engine::Log::Info("UnlockAll");
  const auto keys = LevelKeysWith("CareerMode");
  for (size_t n = 0; n < levelList.size() && n < keys.size(); ++n) {
    // The record is opened even when its card is missing, so the data doesn't depend on what is
    // displayed.
    if (auto record = Main::Sington()->GetNowModeLevelData(keys[n])) record->isunlock(true);
    if (auto* icon = levelList[n] ? levelList[n]->GetComponent<CareerModeIcon>() : nullptr) {
      icon->islock = false;
      icon->SetLock(false);
    }
  }
}
