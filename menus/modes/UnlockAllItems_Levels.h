#pragma once
// The offer of every forklift level of the level selection.
#include "core/data/LevelDataData.h"
#include "engine/object/Ref.h"
#include "menus/modes/UnlockAllItems_Base.h"

class LevelSelect;

class UnlockAllItems_Levels : public UnlockAllItems_Base<LevelDataData> {
  ENGINE_TYPE(UnlockAllItems_Levels, AnalyticsEvent)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<LevelSelect> levelSelect;

  void UnlockAllSuccess() override;
};
