/*
 * Fakes the passing of days by rewriting the stored claim date in the preferences; nothing is paid
 * here. The counter d lives with the component, so its count of presses is not stored by this
 * code.
 */
#include "rewards/daily/DailyBonusExample.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/device/LocalDateTime.h"
#include "engine/runtime/Preferences.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"

void DailyBonusExample::Reflect(engine::TypeInfo& t) {
  t.Field("d", &DailyBonusExample::d);
  t.Method("OnOpen", &DailyBonusExample::OnOpen);
  t.Method("OneDayLater", &DailyBonusExample::OneDayLater);
}

void DailyBonusExample::OnOpen() {
  if (auto canvas = engine::Resources::Load<engine::Template>("DailyBonusCanvas")) engine::Instantiate(canvas);
}

void DailyBonusExample::OneDayLater() {
  // The count before the increment is used: from d = 0 the first press stores today's day of the
  // year, the second yesterday's.
  const int a = d;
  ++d;
  engine::Preferences::SetInt("HasGotReward", 0);
  auto now = std::chrono::system_clock::now();
  if (engine::Runtime* r = engine::Runtime::TryCurrent()) now = r->GetDevice().UtcNow();
  // Whole days come off the time point, not off the day number, so one day before 1 January gives
  // 365 or 366 instead of 0.
  const auto past = now - std::chrono::hours(24) * a;
  engine::Preferences::SetInt("NowDay", engine::LocalDateTime::FromTimePoint(past).dayOfYear);
  engine::Preferences::DeleteKey("DailyCheckDate");
  engine::Log::Info("OneDayLater");
}
