#pragma once
// The daily login bonus: a row of day cells of which one is today's. Each calendar day today's reward can be claimed
// once, then an advert reward once; consecutive days walk along the row, a missed day starts it again. The state
// lives in preference keys only, so the menus ask it through the static queries without the panel.
//
// Days are the device clock's local day of the year (the year is not stored). The new-day check runs once per local
// date (kept as days since 1970 under "DailyCheckDate"), so a second start on one day keeps today's cell, and a
// clock set back before that date changes nothing.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/hub/SDKComponent.h"
#include "engine/object/Enum.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "rewards/daily/OneDayItem.h"
#include "services/ads/RewardWatchAdButtonItem.h"

class DailyBonusControl : public SDKComponent {
  ENGINE_TYPE(DailyBonusControl, SDKComponent)
 public:
  enum class loopType { continueLastDay = 0, restart = 1 };
  ENGINE_NESTED_ENUM(loopType, continueLastDay, restart)

  static void Reflect(engine::TypeInfo& t);

  loopType dayLoop = loopType::restart;
  std::vector<engine::Ref<OneDayItem>> dayList;
  // The advert-claim button (it polls the advert's readiness and shows its look) and the normal claim button.
  engine::Ref<RewardWatchAdButtonItem> watchAdToGetMoreReward;
  engine::Ref<engine::Button> getRewardButton;
  std::string NowDay = "NowDay";
  std::string DayNumber = "DayNumber";
  std::string HasGotReward = "HasGotReward";
  std::string HasGotADsReward = "HasGotADsReward";

  void Start() override;
  void CheckIsNewDay();
  void FreshDayState();
  void OnClickGetRewards();
  void OnClickGetRewards_Delay(float delayTime);
  void DelayOnClickGetRewards();
  // The advert button's click while a video is ready: the video, for the button, which hands its reward back here.
  void OnClickWatchVideo(RewardWatchAdButtonItem* target);
  void FinishWatchAd();
  bool HasGot_NomalReward() const;
  bool HasGot_ADsReward() const;
  void SearchDays();
  void GetRewards(bool nomalReward, bool watchAdsReward);

  // ---- the state as the menus ask it ----
  // Today's local day of the year (1..366) and local date (days since 1970), from the device clock.
  static int TodayDay();
  static long long TodayDate();
  static bool HasGotNomalReward();
  static bool HasGotAdsReward();
  // True on the first call of a day, which records the day; false on every later call that day.
  static bool TodayIsFirstEnterGame();
  // Raised after every credited claim.
  static int SubscribeGetReward(std::function<void()> listener);
  static void UnsubscribeGetReward(int id);
  static void ResetStatics();

 private:
  // The claim; `afterCredit` runs once the reward is paid.
  void GetRewards(bool nomalReward, bool watchAdsReward, std::function<void()> afterCredit);
  // A claim is under way (in its animation): it counts as taken for every panel until it is credited.
  static inline bool normalPending_ = false;
  static inline bool advertPending_ = false;
  static inline std::map<int, std::function<void()>> onGetReward_;
  static inline int lastListener_ = 0;
  // The day of the check this panel made; a claim stores it, even when credited after midnight.
  int checkedDay_ = 0;
};
