/*
 * Runs one crane level card: its lock, its picture tint, its chosen background and the click that
 * starts the level. SetLock draws the state handed to it, and OnClick passes level and levelData
 * to the current mode before loading the game. The chosen look is cleared through the SetUnChoosed
 * notification, which each card observes from Start on, so one post can reset them all.
 */
#include "menus/modes/CraneModeIcon.h"

#include "core/hub/Main.h"
#include "core/scenes/Loading.h"
#include "engine/object/Transform.h"
#include "engine/sound/AudioManager.h"
#include "ui/widget/UpperLinks.h"

void CraneModeIcon::Reflect(engine::TypeInfo& t) {
  t.Field("levelText", &CraneModeIcon::levelText)
      .Field("lockimage", &CraneModeIcon::lockimage)
      .Field("level", &CraneModeIcon::level)
      .Field("starCount", &CraneModeIcon::starCount)
      .Field("islock", &CraneModeIcon::islock)
      .Field("starImage", &CraneModeIcon::starImage)
      .Field("choosedbgSprite", &CraneModeIcon::choosedbgSprite)
      .Field("nomalbgSprite", &CraneModeIcon::nomalbgSprite)
      .Field("bgImage", &CraneModeIcon::bgImage)
      .Field("clickButton", &CraneModeIcon::clickButton)
      .Field("preViewImage", &CraneModeIcon::preViewImage);
  t.Method("OnClick", &CraneModeIcon::OnClick)
      .Method("SetChoosed", &CraneModeIcon::SetChoosed)
      .Method("SetUnChoosed", static_cast<void (CraneModeIcon::*)(const NotificationCenter::Notification&)>(
                                  &CraneModeIcon::SetUnChoosed));
}

void CraneModeIcon::Start() {
  engine::Ref<CraneModeIcon> self(this);
  if (clickButton) clickListener_ = clickButton->onClick.AddListener([self] {
      if (CraneModeIcon* icon = self.Get()) icon->OnClick();
    });
  // Gives the card its normal background, so a choice made before Start is lost.
  SetUnChoosed();
  NotificationCenter::DefaultCenter()->AddObserver(this, "SetUnChoosed");
}

void CraneModeIcon::OnDestroy() {
  if (clickButton && clickListener_) clickButton->onClick.RemoveListener(clickListener_);
}

// Lock and completion are separate: an open but unfinished level has its number and stars visible
// while its picture is still tinted. Set level first, as the number is written here.
void CraneModeIcon::SetLock(bool setLock, bool hasCompleted) {
  islock = setLock;
  ToggleOjectActive(lockimage.Get(), setLock);
  if (starImage) starImage->transform()->SetLocalScale(setLock ? engine::Vector3::Zero() : engine::Vector3::One());
  if (levelText) {
    levelText->SetEnabled(!setLock);
    if (!setLock) levelText->text = std::to_string(level);
  }
  SetGray(!hasCompleted);
}

void CraneModeIcon::SetGray(bool gray) {
  // Zero red with full green and blue gives the tint; white brings the picture's own colours back.
  if (preViewImage) preViewImage->color = gray ? engine::Color(0, 1, 1, 1) : engine::Color::White();
}

void CraneModeIcon::SetChoosed() {
  if (bgImage) bgImage->sprite = choosedbgSprite;
  choosed_ = true;
}

void CraneModeIcon::SetUnChoosed() {
  if (bgImage) bgImage->sprite = nomalbgSprite;
  choosed_ = false;
}

void CraneModeIcon::OnClick() {
  engine::AudioManager::PlaySound("Menu_Click01");
  // A locked card only makes the click sound; the mode's current level stays unchanged.
  if (islock) return;
  if (auto mode = Main::Sington()->GetNowModeData()) {
    mode->nowlevel(level);
    mode->nowLevelData(levelData);
  }
  Loading::LoadScene("ingame", "Loading");
}
