#pragma once
// The small car's display: clock and checkpoints; the failure screen's checkpoints and best. Its result opens the
// general win panel like the other modes, so the level does not end frozen without one.
#include "hud/ingame/ModeInGameUI.h"

class SmallCarModeInGameUI : public ModeInGameUI {
  ENGINE_TYPE(SmallCarModeInGameUI, ModeInGameUI)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Text> remainTime;
  engine::Ref<engine::Text> completeMissionNumber;
  bool isShowFail = false;
  engine::Ref<engine::Text> bestCompleteMissionNumber_Over;
  engine::Ref<engine::Text> nowCheckPointNumber_Over;

  void FreshTimeShow() override;
  void OpenPause() override;
  void ClosePause() override {
    FreashCtrl();
    StandardClosePause();
  }
  void OpenFail() override;
  void OpenWin() override { StandardOpenWin(); }
};
