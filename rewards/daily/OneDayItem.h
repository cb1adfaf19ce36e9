#pragma once
// One day cell of the daily bonus row: its two rewards are authored events (bound to GainCoin handlers with the
// amounts); the looks are left to the cell kinds.
#include <functional>

#include "engine/object/AuthoredEvent.h"
#include "engine/object/Component.h"

class OneDayItem : public engine::Behaviour {
  ENGINE_TYPE(OneDayItem, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::AuthoredEvent<> todayReward;
  engine::AuthoredEvent<> watchADsReward;

  void Awake() override { Int(); }
  virtual void Int() {}
  // Play the claim and call back when it is over; here at once.
  virtual void GetNomalReward(std::function<void()> callBack) {
    if (callBack) callBack();
  }
  virtual void GetADsReward(std::function<void()> callBack) {
    if (callBack) callBack();
  }
  virtual void SetGetNomalReward(bool) {}
  virtual void SetWatchAds() {}
  virtual void SetToHasGet() {}
  virtual void SetTodayChoosed() {}
  virtual void InvokeRewardEvent(bool nomalReward, bool watchAdsReward);
};
