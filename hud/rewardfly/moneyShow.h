#pragma once
// A counter of one of the player's balances: coins, gold or token keys.
#include "engine/object/Enum.h"
#include "hud/rewardfly/Coins.h"

class moneyShow : public Coins {
  ENGINE_TYPE(moneyShow, Coins)
 public:
  enum class moneyType { money = 0, gold = 1, tokenKey = 2 };
  ENGINE_NESTED_ENUM(moneyType, money, gold, tokenKey)

  static void Reflect(engine::TypeInfo& t);

  moneyType _moneyType = moneyType::money;

  // Any other kind shows 0.
  int targetValue() const override;
};
