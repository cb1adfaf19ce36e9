#pragma once
// The offer of every vehicle of the garage and every forklift level of the level selection.
#include "engine/object/Ref.h"
#include "menus/modes/UnlockAllItems_Cars.h"

class LevelSelect;

class UnlockAllItems_CarsAndLevels : public UnlockAllItems_Cars {
  ENGINE_TYPE(UnlockAllItems_CarsAndLevels, UnlockAllItems_Cars)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<LevelSelect> levelSelect;

  bool IsInShowCondition() override;
  void UnlockAllSuccess() override;
};
