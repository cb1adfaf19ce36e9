/*
 * Switches each mark on or off by comparing its index with the level.
 */
#pragma once
// A level meter: the first `level` of a row of marks are lit.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/widget/UpperLinks.h"

class SpeedAndHandleLevel : public engine::Behaviour {
  ENGINE_TYPE(SpeedAndHandleLevel, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) {
    t.Field("lightLevels", &SpeedAndHandleLevel::lightLevels);
    t.Method("SetLevel", &SpeedAndHandleLevel::SetLevel);
  }
  std::vector<engine::Ref<engine::GameObject>> lightLevels;
  void SetLevel(int level) {
    // With five marks, level 3 lights indexes 0 to 2. Zero or a negative level lights none, which
    // the signed comparison ensures, and a level above the count lights them all.
    for (size_t i = 0; i < lightLevels.size(); ++i)
      ToggleOjectActive(lightLevels[i].Get(), static_cast<int>(i) < level);
  }
};
