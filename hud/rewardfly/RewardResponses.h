#pragma once
// The coin-paying part of a result panel: a "+amount" text flies to the coin counter, then the panel's reward,
// total and multiplier lines count up to their new values and the block hides itself. The texts are the panel's
// only record of the amounts shown.
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

class RewardResponses : public engine::Behaviour {
  ENGINE_TYPE(RewardResponses, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::GameObject> cashAnim;
  engine::Ref<engine::Text> cashAnimText;
  engine::Ref<engine::Text> TargetText;
  engine::Ref<engine::Text> TargetMultiText;
  engine::Ref<engine::Text> TargetTotalText;
  std::vector<engine::Ref<engine::Text>> additionTargetText;
  std::vector<engine::Ref<engine::Text>> additionMultiRatioText;

  void Start() override;
  // Pays through the money gate, after the flight when there is one.
  void CoinReward(int coin);
  void CoinReward_SingleCount(int count);
  int CoinReward_AdditionMulti(int additionMulti) { return CoinReward_AdditionMulti2(additionMulti, true); }
  // Multiplies every reward line by additionMulti + 1, pays the extra when applyReward and returns it.
  int CoinReward_AdditionMulti2(int additionMulti, bool applyReward);

  // A missing text reads "0"; a text that is not a whole number reads 0 with an error line.
  static int GetValue(const engine::Text* text);
  static int GetValue(const std::string& text);
  void DoAnim(engine::Text* numberText, int from, int to, float time, std::function<void()> callback);

 private:
  // The flight of "+amount", then `followUp` after its time (real seconds).
  bool Fly(int amount, std::function<void()> followUp);
  void HideLater();
  static void AddCoinsSilently(int count);
};
