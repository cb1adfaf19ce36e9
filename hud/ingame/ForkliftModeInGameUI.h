#pragma once
// The forklift challenge's HUD: box counts and remaining times per colour, and the coins each delivered box pays.
#include <string>
#include <vector>

#include "hud/ingame/ModeInGameUI.h"

class ForkliftModeInGameUI : public ModeInGameUI {
  ENGINE_TYPE(ForkliftModeInGameUI, ModeInGameUI)
 public:
  static void Reflect(engine::TypeInfo& t);
  std::vector<engine::Ref<engine::Text>> colors;
  std::vector<engine::Ref<engine::Text>> colors_Times;
  std::string timeFormat = "{0}s";
  std::vector<int> rewardMoneyEachBox;

  void Start() override;
  // Coins per box of area `id`; 0 (with an error) for an id outside the list.
  int RewardMoneyOf(int id) const;
};
