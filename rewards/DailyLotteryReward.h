#pragma once
// How the lottery wheel may be spun: a free spin (by default only until it is first used; else once a day) or
// additional spins paid through the shared unlock panel (by default by watching an advert). The statics answer
// for the menus whether a spin is on offer at all.
#include <string>

#include "core/data/DataKeys.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "services/analytics/AnalyticsEvent.h"

class LotteryReward;

class DailyLotteryReward : public AnalyticsEvent {
  ENGINE_TYPE(DailyLotteryReward, AnalyticsEvent)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<LotteryReward> lotteryReward;
  bool onlyFreeForFirstDay = true;
  engine::Ref<engine::GameObject> normalButton;
  UnlockTypeDataKeys priceTypes = UnlockTypeDataKeys::WatchAd;
  // The menus' unlock panel selling additional spins; optional.
  engine::Ref<engine::Component> additionSpinButtons;
  static constexpr const char* usedNormalLotteryPrefsKey = "UsedNormalLottery_Day";

  void Start() override;
  void FreshDailySpinButton();
  void DailyNormalSpinButtonClick();
  void ValidateRound_WithoutCheck();
  void FinishSpinAction();

  static bool HasUsedNormalLottery();
  // True records today; false records never (-1).
  static void HasUsedNormalLottery(bool used);
  static bool HasUsedFirstDayLottery();
  // A rewarded video is ready, or the free spin was never used.
  static bool IsLotteryAvailable();
};
