/*
 * Fills the crane display's clock and win panel from the current level record. Start keeps the
 * record's completion state, and OpenWin compares it with the state at the end of the run, so
 * Start has to run before the level is marked completed.
 */
#include "hud/ingame/CraneModeInGameUI.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "hud/ingame/CarParkUICtrl.h"
#include "ui/widget/UpperLinks.h"

void CraneModeInGameUI::Reflect(engine::TypeInfo& t) {
  t.Field("remainTime", &CraneModeInGameUI::remainTime);
  t.Field("getNewCollection", &CraneModeInGameUI::getNewCollection);
  t.Field("collectionImage", &CraneModeInGameUI::collectionImage);
}

void CraneModeInGameUI::FreshTimeShow() { SetTime(remainTime.Get(), CarParkUICtrl::LevelTime()); }

void CraneModeInGameUI::Start() {
  ModeInGameUI::Start();
  auto level = CarParkUICtrl::LevelRecord();
  // Without a level record this stays false, and OpenWin then hides the label because it tests the
  // record as well.
  haveCompleted = level && level->isCompleted();
}

void CraneModeInGameUI::OpenWin() {
  auto level = CarParkUICtrl::LevelRecord();
  if (engine::Image* image = collectionImage.Get(); image && level) {
    const std::string path = "Icon/CraneModeLevelIcon/" + level->viewPath();
    if (auto sprite = engine::Resources::Load<engine::Sprite>(path, true)) {
      image->sprite = sprite;
      // The size comes from the sprite, so this follows the assignment.
      image->SetNativeSize();
    } else {
      engine::Log::Error("No collection picture " + path, name());
    }
  }
  if (getNewCollection)
    ToggleOjectActive(getNewCollection->gameObject(), !haveCompleted && level && level->isCompleted());
  StandardOpenWin();
}
