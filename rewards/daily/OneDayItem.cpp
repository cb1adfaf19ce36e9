/*
 * Raises the cell's reward events; the two flags are tested separately, so one call can raise both
 * or neither.
 */
#include "rewards/daily/OneDayItem.h"

void OneDayItem::Reflect(engine::TypeInfo& t) {
  t.Field("todayReward", &OneDayItem::todayReward);
  t.Field("watchADsReward", &OneDayItem::watchADsReward);
}

void OneDayItem::InvokeRewardEvent(bool nomalReward, bool watchAdsReward) {
  if (nomalReward) todayReward.Invoke();
  if (watchAdsReward) watchADsReward.Invoke();
}
