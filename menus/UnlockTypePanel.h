#pragma once
// The shared unlock panel; for now its switch that touches only objects whose state differs.
#include <vector>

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
};
