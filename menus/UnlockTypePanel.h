#pragma once
// The shared unlock panel; for now its switch that touches only objects whose state differs, and the item and
// success action its owners hand it (it shows no routes yet).
#include <functional>
#include <memory>
#include <vector>

#include "core/data/UnLockItemData.h"

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class UnlockTypePanel : public engine::Behaviour {
  ENGINE_TYPE(UnlockTypePanel, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}

  static void ToggleOjectActive(engine::GameObject* item, bool active);
  static void ToggleOjectActive(engine::Component* item, bool active);
  static void ToggleOjectActive(const std::vector<engine::Ref<engine::GameObject>>* items, bool active);

  std::shared_ptr<UnLockItemData> unLockItem;
  std::function<void()> successCallback;
  bool available = false;
  // A null item keeps the current one.
  void SetUnlockType(const std::shared_ptr<UnLockItemData>& item, std::function<void()> success, bool availableFlag);
};
