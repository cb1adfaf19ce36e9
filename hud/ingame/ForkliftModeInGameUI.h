#pragma once
// The forklift display: clock and delivered boxes; the challenge's per-colour counts and times (written by its mode
// node); on the failure screen the boxes are paid: per colour count x coins, counted up to the total, which goes
// straight to the player's coins, once.
#include <string>
#include <vector>

#include "hud/ingame/ModeInGameUI.h"

class ForkliftModeInGameUI : public ModeInGameUI {
  ENGINE_TYPE(ForkliftModeInGameUI, ModeInGameUI)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Text> remainTime;
  engine::Ref<engine::Text> completeMissionNumber;
  bool isShowFail = false;
  std::vector<engine::Ref<engine::Text>> colors;
  std::vector<engine::Ref<engine::Text>> colors_Over;
  std::vector<engine::Ref<engine::Text>> colors_money;
  std::vector<int> rewardMoneyEachBox;
  engine::Ref<engine::Text> totalNumber_Over;
  std::string timeFormat = "{0}s";
  std::vector<engine::Ref<engine::Text>> colors_Times;

  void FreshTimeShow() override;
  void OpenPause() override { StandardOpenPause(); }
  void ClosePause() override {
    FreashCtrl();
    StandardClosePause();
  }
  void OpenFail() override;
  void OpenWin() override { StandardOpenWin(); }
  void SetWinInfo(int, int, std::string, std::string, int) {}

  // Coins per box of area `id`; 0 (with an error) for an id outside the list.
  int RewardMoneyOf(int id) const;
  // The boxes' payout on the failure screen; what was added to the coins.
  int PayBoxes();
};
