/*
 * Fills the forklift panel with level icons, shows how far the career stars have come towards the
 * free mode, and opens the page with the current level. Start does the first two at once and
 * schedules FreshMapPosition by name half a second later. The current level is read from the mode
 * at each call, not from the stored modeData, so the page follows the mode's latest value.
 */
#include "menus/modes/CraneMode_Pro.h"

#include "core/hub/Main.h"
#include "menus/modes/CraneModeIcon.h"
#include "menus/modes/LevelIcon.h"

void CraneMode_Pro::Reflect(engine::TypeInfo& t) {
  t.Field("maker", &CraneMode_Pro::maker)
      .Field("selectType1", &CraneMode_Pro::selectType1)
      .Field("mapPanel", &CraneMode_Pro::mapPanel)
      .Field("bgImage", &CraneMode_Pro::bgImage)
      .Field("modeNameText", &CraneMode_Pro::modeNameText)
      .Field("introInfo", &CraneMode_Pro::introInfo)
      .Field("StarNumberFillImage", &CraneMode_Pro::StarNumberFillImage)
      .Field("starTipPanel", &CraneMode_Pro::starTipPanel)
      .Field("freeModeLockInfo", &CraneMode_Pro::freeModeLockInfo);
  t.Method("SetStarInfoTipShow", &CraneMode_Pro::SetStarInfoTipShow)
      .Method("FreshMapPosition", &CraneMode_Pro::FreshMapPosition)
      .Method("FreshMapPositionOver", &CraneMode_Pro::FreshMapPositionOver);
}

void CraneMode_Pro::Start() {
  SetStarInfoTipShow();
  modeData = Main::Sington()->GetNowModeData();
  if (introInfo && modeData) introInfo->text = modeData->info();
  const auto keys = LevelKeysWith("Forklift");
  if (maker) {
    const auto icons = maker->MakeList<LevelIcon>(static_cast<int>(keys.size()));
    for (size_t n = 0; n < icons.size() && n < keys.size(); ++n) {
      LevelIcon* icon = icons[n];
      auto record = Main::Sington()->GetNowModeLevelData(keys[n]);
      if (!icon || !record) continue;
      // Number, stars and record are handed over before the lock call, so the icon has its data by
      // the time its state is set.
      icon->level = record->levelNumber();
      icon->starCount = record->nowStars();
      icon->data = record;
      if (record->isunlock())
        icon->SetUnLock();
      else
        icon->SetLock();
      // Written after the lock call and for both states, so a locked level gets its number too.
      if (icon->levelText) icon->levelText->text = std::to_string(record->levelNumber());
    }
  }
  Invoke("FreshMapPosition", 0.5f);
}

void CraneMode_Pro::SetStarInfoTipShow() {
  auto user = Main::Sington()->GetUserData();
  const int needed = user ? user->FreeModeUnockStarNumber() : 0;
  // The check on needed keeps the division from dividing by zero when there is no user or no star
  // goal. The casts keep the fraction: 30 stars of 60 fill 0.5, where whole numbers would give 0.
  if (StarNumberFillImage && needed > 0)
    StarNumberFillImage->SetFillAmount(static_cast<float>(FreeModeLockInfo::GetCareerModeStarNumber()) /
                                       static_cast<float>(needed));
  if (!FreeModeLockInfo::FreeModelock() && starTipPanel) starTipPanel->SetActive(false);
}

void CraneMode_Pro::FreshMapPosition() {
  auto mode = Main::Sington()->GetNowModeData();
  if (!mode || !maker || !selectType1) return;
  const int n = mode->nowlevel();
  const int per = maker->tileX * maker->tileY;
  if (per <= 0) return;
  // Levels count from 1 and pages from 0, so the last level of a page needs one taken off. With 4
  // by 2 tiles, level 8 gives 8 / 8 - 1 = 0 and level 9 gives 9 / 8 - 0 = 1.
  const int page = n / per - (n % per == 0 ? 1 : 0);
  if (page != selectType1->nowPage()) selectType1->SetNowPage(page);
}

void CraneMode_Pro::FreshMapPositionOver() {
  auto mode = Main::Sington()->GetNowModeData();
  if (!mode || !maker) return;
  // The level number less one is its place in the list; an index out of range or an empty entry
  // marks nothing.
  const int index = mode->nowlevel() - 1;
  if (index < 0 || index >= static_cast<int>(maker->list.size()) || !maker->list[static_cast<size_t>(index)]) return;
  // Forklift level buttons carry no crane card: then nothing is marked.
  if (auto* icon = maker->list[static_cast<size_t>(index)]->GetComponent<CraneModeIcon>()) icon->SetChoosed();
}
