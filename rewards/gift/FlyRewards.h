/*
 * Declares the weighted reward table and its entries. The entries in actionList are the source,
 * and actionRateList is derived from them by the private FreshRates, so changes go through
 * SetActionList or AddActionList.
 */
#pragma once
// What the flying gift gives: weighted actions drawn at random, or once per device a first-gift action.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/object/AuthoredEvent.h"
#include "engine/object/Component.h"
#include "engine/object/TypeInfo.h"
#include "engine/ui/Text.h"
#include "hud/rewardfly/GetRewardAnim.h"

class FlyRewards : public engine::Behaviour {
  ENGINE_TYPE(FlyRewards, engine::Behaviour)
 public:
  struct ActionConfigure {
    ENGINE_RECORD(ActionConfigure)
    static void Reflect(engine::TypeInfo& t) {
      t.Field("weight", &ActionConfigure::weight).Field("action", &ActionConfigure::action);
    }
    ActionConfigure() = default;
    // Code callbacks become listeners of the same event that authored actions use, so both are
    // raised alike.
    ActionConfigure(std::function<void()> fn, float w) : weight(w) { action.AddListener(std::move(fn)); }
    float weight = 0;
    engine::AuthoredEvent<> action;
    // Entries never compare equal, not even to themselves, so two non-empty lists always count as
    // different.
    bool operator==(const ActionConfigure&) const { return false; }
  };

  static void Reflect(engine::TypeInfo& t);

  bool onlyFirstGiftReward = true;
  std::string GiftFlyRewardFirstTimePrefsKey = "GiftFlyRewardFirstReward";
  // Used when its weight is above 0; the default of 0 means there is no first gift.
  ActionConfigure firstRewardAction;
  std::vector<ActionConfigure> actionList;
  // One range per action, in the same order: x start, y end, z share of the total.
  std::vector<engine::Vector3> actionRateList;

  void Start() override;
  void SetActionList(std::vector<ActionConfigure> actions);
  void AddActionList(std::function<void()> action, float weight);
  // -1 when nothing can be drawn (no actions, or no weight at all).
  int GetRandomActionIndex();
  void InvokeRandomAction();

  static void PlayRewardAnim(int count, engine::Text* rewardValueText, GetRewardAnim* anim,
                             std::function<void()> rewardValueAction);

 private:
  void FreshRates();
};
