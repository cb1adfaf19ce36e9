#pragma once
// A card that starts its mode in the play scene at once; for the career the level is the vehicle's place in the
// career's vehicle list.
#include "menus/modes/ModeSelectBaseButton.h"

class ModeSelect_Career : public ModeSelectBaseButton {
  ENGINE_TYPE(ModeSelect_Career, ModeSelectBaseButton)
 public:
  static void Reflect(engine::TypeInfo&) {}

  bool isUnlock() override { return RecordUnlocked(); }
  void isUnlock(bool value) override { SetRecordUnlocked(value); }
  bool IsCurrentMode() override { return ModeIsCurrent(); }
  void PlayMode() override;
  void SaveChangeMode() override;
};
