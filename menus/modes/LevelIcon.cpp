/*
 * Turns one level record into the look of its button and starts that level on a click. FreshData
 * stores the record and FreshLevelState reads it: rewards first, then the number and stars, and
 * last the locked or unlocked look. OnClick relies on the islock flag and the level number left by
 * that pass.
 */
#include "menus/modes/LevelIcon.h"

#include <charconv>

#include "core/hub/Main.h"
#include "core/scenes/Loading.h"
#include "engine/core/Log.h"
#include "engine/object/Transform.h"
#include "engine/sound/AudioManager.h"
#include "ui/widget/UpperLinks.h"

void LevelIcon::Reflect(engine::TypeInfo& t) {
  t.Field("levelText", &LevelIcon::levelText)
      .Field("lockimage", &LevelIcon::lockimage)
      .Field("level", &LevelIcon::level)
      .Field("starCount", &LevelIcon::starCount)
      .Field("islock", &LevelIcon::islock)
      .Field("isCompleted", &LevelIcon::isCompleted)
      .Field("starImage", &LevelIcon::starImage)
      .Field("starImages", &LevelIcon::starImages)
      .Field("bgImage", &LevelIcon::bgImage)
      .Field("itemLayoutRoot", &LevelIcon::itemLayoutRoot)
      .Field("rewardAvaliableFlag", &LevelIcon::rewardAvaliableFlag)
      .Field("itemLayout", &LevelIcon::itemLayout);
  t.Method("OnClick", &LevelIcon::OnClick);
}

void LevelIcon::FreshData(const std::shared_ptr<LevelDataData>& record) {
  data = record;
  FreshLevelState();
}

namespace {
// The number after "<mode name>_Level" in a level key, or -1 when the key is not of that form.
int LevelNumberOf(const std::string& key, const std::string& modeName) {
  // With a mode named "Abc", "Abc_Level12" gives 12, while "Abc_Level", "Abc_Level12b" and a
  // number too large for an int give -1.
  const std::string prefix = modeName + "_Level";
  if (key.size() <= prefix.size() || key.compare(0, prefix.size(), prefix) != 0) return -1;
  int value = -1;
  const char* first = key.data() + prefix.size();
  const char* last = key.data() + key.size();
  auto [end, ec] = std::from_chars(first, last, value);
  // The whole rest of the key has to be digits that fit: parsing must succeed and also stop
  // exactly at the end.
  return ec == std::errc() && end == last ? value : -1;
}
}  // namespace

void LevelIcon::FreshLevelState() {
  if (!data) return;
  const auto& items = data->levelRewardItems;
  const bool hasItems = !items.empty();
  // The reward items show until they have been collected; the flag below needs the level to be
  // completed as well, so it marks a reward that can be taken now.
  ToggleOjectActive(itemLayoutRoot.Get(), hasItems && !data->hadRewarded());
  ToggleOjectActive(rewardAvaliableFlag.Get(), data->isCompleted() && !data->hadRewarded() && hasItems);
  if (hasItems) ItemsLayout::SetItemLayout(itemLayout, items);
  auto mode = Main::Sington()->GetNowModeData();
  const int number = LevelNumberOf(data->Key, mode ? mode->modeName() : std::string());
  if (number < 0) {
    // Another mode's level, or a key without a number: the record's own number is shown.
    engine::Log::Error("Level " + data->Key + " is not a level of the mode " + (mode ? mode->modeName() : "(none)") +
                       ": it shows its level number " + std::to_string(data->levelNumber()));
    level = data->levelNumber();
  } else {
    // The number has to be set before SetUnLock runs, since that writes it into the label.
    level = number;
  }
  starCount = data->nowStars();
  if (data->isunlock())
    SetUnLock();
  else
    SetLock();
}

void LevelIcon::SetLock() {
  islock = true;
  ToggleOjectActive(lockimage.Get(), true);
  // Scaling to zero hides the star object and what hangs below it without changing its active
  // state; SetUnLock brings it back with a scale of one.
  if (starImage) starImage->transform()->SetLocalScale(engine::Vector3::Zero());
  if (levelText) levelText->SetEnabled(false);
}

void LevelIcon::SetUnLock() {
  islock = false;
  ToggleOjectActive(lockimage.Get(), false);
  if (starImage) starImage->transform()->SetLocalScale(engine::Vector3::One());
  if (levelText) {
    levelText->SetEnabled(true);
    levelText->text = std::to_string(level);
  }
  // The record's stars win over the starCount field, which serves only while there is no record.
  // With 2 stars, images 0 and 1 are on and the later ones off.
  const int stars = data ? data->nowStars() : starCount;
  for (size_t k = 0; k < starImages.size(); ++k)
    if (starImages[k]) ToggleOjectActive(starImages[k]->gameObject(), static_cast<int>(k) < stars);
}

void LevelIcon::OnClick() {
  engine::AudioManager::PlaySound("Menu_Click01");
  // A locked button still clicks audibly, but goes no further.
  if (islock || !data) return;
  // The chosen level is stored in the mode before the scene load starts, so the choice is in place
  // when the next scene comes up.
  if (auto mode = Main::Sington()->GetNowModeData()) {
    mode->nowlevel(level);
    mode->nowLevelData(data);
  }
  Loading::LoadScene("ingame", "Loading");
}
