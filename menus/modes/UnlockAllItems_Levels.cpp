/*
 * Unlocks the level records through the base class, then calls InitLevels so a linked level
 * selection reads the new locks.
 */
#include "menus/modes/UnlockAllItems_Levels.h"

#include "menus/modes/LevelSelect.h"

void UnlockAllItems_Levels::Reflect(engine::TypeInfo& t) {
  ReflectOffer<UnlockAllItems_Levels>(t);
  t.Field("levelSelect", &UnlockAllItems_Levels::levelSelect);
}

void UnlockAllItems_Levels::UnlockAllSuccess() {
  UnlockAllItems_Base<LevelDataData>::UnlockAllSuccess();
  if (LevelSelect* panel = levelSelect.Get()) panel->InitLevels();
}
