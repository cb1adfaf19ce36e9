/*
 * Binds the truck mode's texts to the shared in-game flow: pause and win use the standard steps,
 * while the clock and the failure screen add distances.
 */
#pragma once
// The truck's display: clock and distance driven; the failure screen's distance and total distance.
#include <string>

#include "hud/ingame/ModeInGameUI.h"

class TruckModeInGameUI : public ModeInGameUI {
  ENGINE_TYPE(TruckModeInGameUI, ModeInGameUI)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Text> remainTime;
  engine::Ref<engine::Text> completeMissionNumber;
  // Passed to StandardOpenFail, whose answer decides whether OpenFail fills its texts.
  bool isShowFail = false;
  engine::Ref<engine::Text> nowDistance_Over;
  engine::Ref<engine::Text> TotalDistance_Over;

  // "1.50 KM".
  static std::string DistanceText(float km);
  void FreshTimeShow() override;
  void OpenPause() override { StandardOpenPause(); }
  void ClosePause() override {
    FreashCtrl();
    StandardClosePause();
  }
  void OpenFail() override;
  void OpenWin() override { StandardOpenWin(); }
  // Accepts the win details and ignores them.
  void SetWinInfo(int, int, std::string, std::string, int) {}
};
