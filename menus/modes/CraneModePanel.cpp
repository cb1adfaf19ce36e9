/*
 * Fills the crane mode's level cards, sells the mode for gold and turns the pages of cards. Start
 * builds the cards from the level records, while UpdateData separately copies the mode's name,
 * lock and price from the record it is given. OnClick goes on to BuyMode only while isLock is set,
 * and a completed purchase is announced by a notification. FreshMapPositionOver marks the card of
 * the mode's current level, which needs the maker's list to be filled first.
 */
#include "menus/modes/CraneModePanel.h"

#include "core/data/DataStoreExtensions.h"
#include "core/data/LevelDataData.h"
#include "core/hub/Main.h"
#include "core/hub/NotificationCenter.h"
#include "engine/sound/AudioManager.h"
#include "menus/modes/CraneModeIcon.h"
#include "menus/modes/ModeBuyGold.h"
#include "ui/widget/UpperLinks.h"

void CraneModePanel::Reflect(engine::TypeInfo& t) {
  t.Field("maker", &CraneModePanel::maker)
      .Field("selectType1", &CraneModePanel::selectType1)
      .Field("mapPanel", &CraneModePanel::mapPanel)
      .Field("closeButton", &CraneModePanel::closeButton)
      .Field("bgImage", &CraneModePanel::bgImage)
      .Field("modeNameText", &CraneModePanel::modeNameText)
      .Field("isLock", &CraneModePanel::isLock)
      .Field("price", &CraneModePanel::price)
      .Field("priceText", &CraneModePanel::priceText)
      .Field("introInfo", &CraneModePanel::introInfo)
      .Field("leftButton", &CraneModePanel::leftButton)
      .Field("rightButton", &CraneModePanel::rightButton);
  t.Method("OnClick", &CraneModePanel::OnClick)
      .Method("BuyMode", &CraneModePanel::BuyMode)
      .Method("OnLeft", &CraneModePanel::OnLeft)
      .Method("OnRight", &CraneModePanel::OnRight)
      .Method("FreshMapPosition", &CraneModePanel::FreshMapPosition)
      .Method("FreshMapPositionOver", &CraneModePanel::FreshMapPositionOver);
}

void CraneModePanel::Start() {
  if (introInfo)
    if (auto mode = Main::Sington()->GetModeData(ModeDataDataKeys::Mode_ForkliftChallenge))
      introInfo->text = mode->info();
  const auto keys = LevelKeysWith("ConstructionCrane");
  // Without a maker there are no cards, but the description above is already set.
  if (!maker) return;
  const auto icons = maker->MakeList<CraneModeIcon>(static_cast<int>(keys.size()));
  for (size_t n = 0; n < icons.size() && n < keys.size(); ++n) {
    CraneModeIcon* icon = icons[n];
    auto record = Main::Sington()->GetNowModeLevelData(keys[n]);
    if (!icon || !record) continue;
    icon->level = record->levelNumber();
    icon->starCount = record->nowStars();
    // Needs icon->level, which SetLock writes into the card's text when the level is open.
    icon->SetLock(!record->isunlock(), record->isCompleted());
    icon->levelData = record;
    if (icon->preViewImage) icon->preViewImage->sprite = GetIcon("Icon/CraneModeLevelIcon/" + record->viewPath());
  }
}

void CraneModePanel::UpdateData(const std::shared_ptr<ModeDataData>& record) {
  if (!record) return;
  if (modeNameText) modeNameText->text = record->modeName_Show();
  // Lock and price are kept as copies for OnClick and BuyMode, so a later change in the record
  // takes effect here only after another UpdateData.
  isLock = !record->isunlock();
  price = record->money();
  if (priceText) priceText->text = std::to_string(record->money());
}

void CraneModePanel::OnClick() {
  engine::AudioManager::PlaySound("Menu_Click01");
  if (isLock) BuyMode();
}

void CraneModePanel::BuyMode() {
  // A false result leaves the lock in place and posts nothing.
  if (!BuyModeWithGold(gameObject(), price)) return;
  isLock = false;
  NotificationCenter::DefaultCenter()->PostNotification(this, "FreshmodeButtonState");
}

namespace {
// Does nothing for a null button or one without an Image component, so callers can pass an unset
// Ref's pointer.
void Tint(engine::Button* button, const engine::Color& colour) {
  if (!button) return;
  if (auto* image = button->GetComponent<engine::Image>()) image->color = colour;
}
}  // namespace

// The left button moves forward through the pages.
void CraneModePanel::OnLeft() {
  // A step this way means there is a page to go back to, so the other button loses its dark tint.
  // With maxPage 3, a press on page 1 moves to page 2; the next press finds 2 < 2 false and
  // darkens this button instead.
  Tint(rightButton.Get(), engine::Color::White());
  if (!selectType1) return;
  if (selectType1->nowPage() < selectType1->maxPage() - 1)
    selectType1->PageStep(1);
  else
    Tint(leftButton.Get(), engine::Color::Black());
}

void CraneModePanel::OnRight() {
  Tint(leftButton.Get(), engine::Color::White());
  if (!selectType1) return;
  // Page 0 is the first, so a press there turns no page and darkens this button.
  if (selectType1->nowPage() <= 0)
    Tint(rightButton.Get(), engine::Color::Black());
  else
    selectType1->PageStep(-1);
}

void CraneModePanel::FreshMapPositionOver() {
  auto mode = Main::Sington()->GetNowModeData();
  if (!mode || !maker) return;
  // Level numbers start at 1 and the list at 0: level 4 is entry 3. A nowlevel of 0 gives -1,
  // which the range check below turns away.
  const int index = mode->nowlevel() - 1;
  if (index < 0 || index >= static_cast<int>(maker->list.size()) || !maker->list[static_cast<size_t>(index)]) return;
  if (auto* icon = maker->list[static_cast<size_t>(index)]->GetComponent<CraneModeIcon>()) icon->SetChoosed();
}
