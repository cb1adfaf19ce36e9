/*
 * Fits the plane mode into the common display: pause and win use the standard steps, while refresh
 * and failure add the plane's own figures.
 */
#pragma once
// The plane's display: clock, rings and stars flown through, speed and altitude; the failure screen's figures.
#include <string>

#include "hud/ingame/ModeInGameUI.h"

class PlaneModeInGameUI : public ModeInGameUI {
  ENGINE_TYPE(PlaneModeInGameUI, ModeInGameUI)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Text> remainTime;
  engine::Ref<engine::Text> checkPointNumber;
  engine::Ref<engine::Text> starPointNumber;
  // Passed by reference to StandardOpenFail, which sets it at the first failure.
  bool isShowFail = false;
  engine::Ref<engine::Text> checkPointNumber_Over;
  engine::Ref<engine::Text> starNumber_Over;
  engine::Ref<engine::Text> speed;
  engine::Ref<engine::Text> alttude;

  void FreshTimeShow() override;
  void OpenPause() override { StandardOpenPause(); }
  void ClosePause() override {
    // Posted while the pause panel is still active; the panel goes off only after the delayed
    // close.
    FreashCtrl();
    StandardClosePause();
  }
  void OpenFail() override;
  void OpenWin() override { StandardOpenWin(); }
  void SetWinInfo(int, int, std::string, std::string, int) {}
};
