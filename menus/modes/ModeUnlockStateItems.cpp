/*
 * Rebuilds both lists from the locks of all listed modes, then switches the objects in one go, so
 * no single mode decides alone.
 */
#include "menus/modes/ModeUnlockStateItems.h"

#include <algorithm>

#include "engine/object/Transform.h"

void ModeUnlockStateItems::Reflect(engine::TypeInfo& t) {
  t.Field("modeList", &ModeUnlockStateItems::modeList);
  t.Method("GetModeList", &ModeUnlockStateItems::GetModeList);
}

void ModeUnlockStateItems::CheckShowItems() {
  showItems.clear();
  hideItems.clear();
  for (const auto& button : modeList) {
    if (!button) continue;
    const bool unlocked = button->isUnlock();
    AddItem(showItems, hideItems, unlocked, button->hasUnLockStateItems);
    AddItem(showItems, hideItems, !unlocked, button->lockStateItems);
  }
  // One object can be in both lists, as when two modes share a lock mark and just one is unlocked.
  // Taking the shown objects out of hideItems lets showing win.
  CullItems(hideItems, showItems);
  ToggleOjectActive(hideItems, false);
  ToggleOjectActive(showItems, true);
}

void ModeUnlockStateItems::GetModeList() {
  modeList.clear();
  for (ModeSelectBaseButton* button : GetComponentsInChildren<ModeSelectBaseButton>(true)) modeList.emplace_back(button);
  // Cards with equal x keep the order in which they were found.
  std::stable_sort(modeList.begin(), modeList.end(), [](const auto& a, const auto& b) {
    return a->transform()->position().x < b->transform()->position().x;
  });
}
