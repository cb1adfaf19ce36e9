#pragma once
// A card whose mode has a level list: starting it replaces the mode selection by the level selection.
#include "menus/modes/ModeSelectBaseButton.h"

class ModeSelect_Level : public ModeSelectBaseButton {
  ENGINE_TYPE(ModeSelect_Level, ModeSelectBaseButton)
 public:
  static void Reflect(engine::TypeInfo&) {}

  bool isUnlock() override { return RecordUnlocked(); }
  void isUnlock(bool value) override { SetRecordUnlocked(value); }
  bool IsCurrentMode() override { return ModeIsCurrent(); }
  void PlayMode() override;
  void SaveChangeMode() override;
};
