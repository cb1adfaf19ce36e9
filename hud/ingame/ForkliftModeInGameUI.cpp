/*
 * Shows the forklift clock and task count during play, and settles the box reward when the run
 * fails. OpenFail has PayBoxes copy the per-colour counts to the result texts and add up the
 * coins, then opens the panel, starts the number animation and credits the player. The counts are
 * read back from the texts in colors, so those must still hold the final numbers when OpenFail
 * runs.
 */
#include "hud/ingame/ForkliftModeInGameUI.h"

#include <charconv>

#include "core/hub/Main.h"
#include "engine/core/Log.h"
#include "hud/ingame/CarParkUICtrl.h"
#include "ui/controls/TextNumberChangeAnim.h"

void ForkliftModeInGameUI::Reflect(engine::TypeInfo& t) {
  t.Field("remainTime", &ForkliftModeInGameUI::remainTime);
  t.Field("completeMissionNumber", &ForkliftModeInGameUI::completeMissionNumber);
  t.Field("colors", &ForkliftModeInGameUI::colors);
  t.Field("colors_Over", &ForkliftModeInGameUI::colors_Over);
  t.Field("colors_money", &ForkliftModeInGameUI::colors_money);
  t.Field("rewardMoneyEachBox", &ForkliftModeInGameUI::rewardMoneyEachBox);
  t.Field("totalNumber_Over", &ForkliftModeInGameUI::totalNumber_Over);
  t.Field("timeFormat", &ForkliftModeInGameUI::timeFormat);
  t.Field("colors_Times", &ForkliftModeInGameUI::colors_Times);
}

int ForkliftModeInGameUI::RewardMoneyOf(int id) const {
  // The sign is tested before the cast, since a negative id would turn into a huge index.
  if (id < 0 || id >= static_cast<int>(rewardMoneyEachBox.size())) {
    engine::Log::Error("No coins per box for box area " + std::to_string(id), name());
    return 0;
  }
  return rewardMoneyEachBox[static_cast<size_t>(id)];
}

void ForkliftModeInGameUI::FreshTimeShow() {
  SetTime(remainTime.Get(), CarParkUICtrl::LevelTime());
  if (completeMissionNumber) completeMissionNumber->text = std::to_string(CarParkUICtrl::LevelTasks());
}

namespace {
// A count text as a whole number; anything else counts 0 (an error naming the colour).
int CountOf(const engine::Text* text, size_t colour) {
  if (!text) return 0;
  const std::string& s = text->text;
  int value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The whole text has to be used up: "12" gives 12, but "12s" stops at the "s" and counts 0. A
  // number too large for int also counts 0.
  if (ec != std::errc() || end != s.data() + s.size()) {
    engine::Log::Error("Box count \"" + s + "\" of colour " + std::to_string(colour) + " is not a whole number");
    return 0;
  }
  return value;
}
}  // namespace

int ForkliftModeInGameUI::PayBoxes() {
  int sum = 0;
  // colors_Over sets how many colours are paid. A colour without an entry in colors or
  // rewardMoneyEachBox is logged and skipped, and the rest are still paid.
  for (size_t i = 0; i < colors_Over.size(); ++i) {
    const engine::Text* count = i < colors.size() ? colors[i].Get() : nullptr;
    if (i >= colors.size() || i >= rewardMoneyEachBox.size()) {
      engine::Log::Error("No box count or coins per box for colour " + std::to_string(i), name());
      continue;
    }
    if (colors_Over[i] && count) colors_Over[i]->text = count->text;
    if (i < colors_money.size() && colors_money[i])
      colors_money[i]->text = "x" + std::to_string(rewardMoneyEachBox[i]);
    // Counts of 3 and 2 at 50 and 100 coins add 150 and 200, a sum of 350. An entry whose text is
    // null adds 0.
    sum += CountOf(count, i) * rewardMoneyEachBox[i];
  }
  return sum;
}

void ForkliftModeInGameUI::OpenFail() {
  // While the flag is set, a further call returns before the payout, so the same boxes are not
  // credited again.
  if (isShowFail) return;
  const int sum = PayBoxes();
  StandardOpenFail(isShowFail);
  if (totalNumber_Over) {
    totalNumber_Over->text = "0";
    // Only the display counts up; the coins below are credited at once, whether or not there is a
    // total text.
    TextNumberChangeAnim::ChangeNumber(totalNumber_Over.Get(), 0, sum, 1, "", nullptr);
  }
  // Paid through the record itself: no sound and none of the money gate's counting.
  auto user = Main::Sington()->GetUserData();
  user->money(user->money() + sum);
  engine::Log::Info("Reward paid: " + std::to_string(sum) + " coins");
}
