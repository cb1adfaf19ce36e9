/*
 * Switches objects on or off only where their state differs, with three overloads that all end in
 * the GameObject one, and stores what the panel's owners hand over.
 */
#include "menus/UnlockTypePanel.h"

void UnlockTypePanel::ToggleOjectActive(engine::GameObject* item, bool active) {
  if (item && item->activeSelf() != active) item->SetActive(active);
}

void UnlockTypePanel::ToggleOjectActive(engine::Component* item, bool active) {
  if (item) ToggleOjectActive(item->gameObject(), active);
}

void UnlockTypePanel::ToggleOjectActive(const std::vector<engine::Ref<engine::GameObject>>* items, bool active) {
  if (!items) return;
  for (const auto& ref : *items) ToggleOjectActive(ref.Get(), active);
}

void UnlockTypePanel::SetUnlockType(const std::shared_ptr<UnLockItemData>& item, std::function<void()> success,
                                    bool availableFlag) {
  // The action and the flag are replaced even when the item is null and the earlier one stays.
  if (item) unLockItem = item;
  successCallback = std::move(success);
  available = availableFlag;
}
