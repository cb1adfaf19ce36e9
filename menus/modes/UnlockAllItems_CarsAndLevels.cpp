/*
 * Adds the records of a linked level selection to the vehicle offer. A locked record in either set
 * meets the show condition; without a level selection the vehicles alone decide. A sale unlocks
 * vehicles first, then levels.
 */
#include "menus/modes/UnlockAllItems_CarsAndLevels.h"

#include "menus/modes/LevelSelect.h"

void UnlockAllItems_CarsAndLevels::Reflect(engine::TypeInfo& t) {
  t.Field("levelSelect", &UnlockAllItems_CarsAndLevels::levelSelect);
}

bool UnlockAllItems_CarsAndLevels::IsInShowCondition() {
  LevelSelect* panel = levelSelect.Get();
  return HasLockItems(allDatas) || (panel && HasLockItems(panel->levelDatas));
}

void UnlockAllItems_CarsAndLevels::UnlockAllSuccess() {
  UnlockAllItems_Cars::UnlockAllSuccess();
  LevelSelect* panel = levelSelect.Get();
  if (!panel) return;
  for (const auto& level : panel->levelDatas)
    if (level) level->isunlock(true);
  panel->InitLevels();
}
