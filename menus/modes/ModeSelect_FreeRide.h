#pragma once
// A card that starts its mode in the play scene at once.
#include "menus/modes/ModeSelectBaseButton.h"

class ModeSelect_FreeRide : public ModeSelectBaseButton {
  ENGINE_TYPE(ModeSelect_FreeRide, ModeSelectBaseButton)
 public:
  static void Reflect(engine::TypeInfo&) {}

  bool isUnlock() override { return RecordUnlocked(); }
  void isUnlock(bool value) override { SetRecordUnlocked(value); }
  bool IsCurrentMode() override { return ModeIsCurrent(); }
  void PlayMode() override;
  void SaveChangeMode() override;
};
