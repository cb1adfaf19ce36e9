/*
 * Exposes the authored settings and looks up the coins per box, using the box area's id as the
 * index.
 */
#include "menus/hud/ForkliftModeInGameUI.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"

void ForkliftModeInGameUI::Reflect(engine::TypeInfo& t) {
  t.Field("colors", &ForkliftModeInGameUI::colors);
  t.Field("colors_Times", &ForkliftModeInGameUI::colors_Times);
  t.Field("timeFormat", &ForkliftModeInGameUI::timeFormat);
  t.Field("rewardMoneyEachBox", &ForkliftModeInGameUI::rewardMoneyEachBox);
}

int ForkliftModeInGameUI::RewardMoneyOf(int id) const {
  // With three entries, ids 0 to 2 are valid; -1 or 3 logs an error and yields 0.
  if (id < 0 || id >= static_cast<int>(rewardMoneyEachBox.size())) {
    engine::Log::Error("No coins per box for box area " + std::to_string(id), name());
    return 0;
  }
  return rewardMoneyEachBox[static_cast<size_t>(id)];
}
