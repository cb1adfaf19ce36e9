/*
 * Combines a stored cool-down window with the SDK's readiness to pick one of three buttons. Start
 * restores the wait from the window, Update counts it down and reopens the window at zero, and
 * OnRewardAdCompleted counts the video and may start a new wait. All three end their state changes
 * with FreshButtonState, which derives the looks from `wait` and `nowAdState` alone.
 */
#include "services/ads/WatchAdGetReward.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/runtime/Time.h"
#include "services/ads/SDKManager.h"
#include "services/ads/WatchAdGetRewardButtonEffect.h"
#include "services/analytics/AnalyticsEvent.h"

void WatchAdGetReward::Reflect(engine::TypeInfo& t) {
  t.Field("analyticsKeyWord", &WatchAdGetReward::analyticsKeyWord)
      .Field("keyWord", &WatchAdGetReward::keyWord)
      .Field("watchAdButton", &WatchAdGetReward::watchAdButton)
      .Field("waitAdButton", &WatchAdGetReward::waitAdButton)
      .Field("noAdButton", &WatchAdGetReward::noAdButton)
      .Field("text", &WatchAdGetReward::text)
      .Field("watchTimes", &WatchAdGetReward::watchTimes)
      .Field("waitTime", &WatchAdGetReward::waitTime)
      .Field("OnReward", &WatchAdGetReward::OnReward)
      .Field("autoAddWatchAdButtonEffect", &WatchAdGetReward::autoAddWatchAdButtonEffect);
  t.Method("OnWatchVideo", &WatchAdGetReward::OnWatchVideo);
}

// Skips null buttons and those already in the wanted state, so it can be called every frame
// without repeated SetActive calls.
void WatchAdGetReward::ToggleButton(engine::Button* button, bool flag) {
  if (button && button->gameObject()->activeSelf() != flag) button->gameObject()->SetActive(flag);
}

std::string WatchAdGetReward::Countdown(double remaining) {
  // Both casts drop fractions: 125.7 gives 2 minutes and 5 seconds, shown as "02:05". Minutes do
  // not roll into hours, so 6000 gives "100:00".
  const int minutes = static_cast<int>(remaining / 60);
  const int seconds = static_cast<int>(remaining - minutes * 60.0);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02d:%02d", minutes, seconds);
  return buffer;
}

void WatchAdGetReward::Start() {
  if (autoAddWatchAdButtonEffect) {
    auto add = [](engine::Button* button, bool animate) {
      if (!button) return;
      auto* effect = button->gameObject()->AddComponent<WatchAdGetRewardButtonEffect>();
      // Overrides the component's default of true, so only the watch button pulses; the others
      // still react to presses.
      effect->IsAnimate = animate;
    };
    add(watchAdButton.Get(), true);
    add(waitAdButton.Get(), false);
    add(noAdButton.Get(), false);
  }
  engine::Ref<WatchAdGetReward> self(this);
  if (watchAdButton)
    watchAdButton->onClick.AddListener([self] {
      if (auto* s = self.Get()) s->OnWatchVideo();
    });
  nowAdState = SDKManager::IsRewardAdReady();
  const CooldownWindow window = Window();
  if (window.CanWatch()) {
    wait = false;
  } else {
    lastTime = window.LastReTime(CooldownWindow::Now());
    wait = true;
  }
  FreshButtonState();
}

void WatchAdGetReward::Update() {
  nowAdState = SDKManager::IsRewardAdReady();
  if (wait) {
    const double remaining = lastTime - CooldownWindow::Now();
    // Clamped because the frame that ends the wait can be past the end, which would print negative
    // numbers.
    if (text) text->text = Countdown(remaining > 0 ? remaining : 0);
    if (remaining <= 0) {
      wait = false;
      // Done before the refresh below, so the wait look gives way in the same frame.
      Window().SetCanWatch(true);
    }
  }
  FreshButtonState();
  if (keepTime > 0) keepTime -= engine::Time::unscaledDeltaTime();
}

void WatchAdGetReward::FreshButtonState() {
  // The three conditions exclude each other and cover every case, so exactly one look is chosen;
  // during a wait readiness does not matter.
  ToggleButton(watchAdButton.Get(), !wait && nowAdState);
  ToggleButton(noAdButton.Get(), !wait && !nowAdState);
  ToggleButton(waitAdButton.Get(), wait);
}

void WatchAdGetReward::OnWatchVideo() {
  if (!analyticsKeyWord.empty()) AnalyticsEvent::LogEventCount(analyticsKeyWord + " tap times {0}");
  SDKManager::WatchRewardAd(this);
}

void WatchAdGetReward::OnRewardAdCompleted() {
  if (!analyticsKeyWord.empty()) AnalyticsEvent::LogEventCount(analyticsKeyWord + " success times {0}");
  engine::Log::Info(gameObject()->name() + "OnRewardAdCompleted");
  // Repeats within 0.5 s stop here, after being logged but before they can use up another of the
  // window's videos.
  if (keepTime > 0) return;
  keepTime = 0.5f;
  const CooldownWindow window = Window();
  // The window counts this video against `watchTimes` and answers whether the wait begins.
  wait = window.Reward(CooldownWindow::Now(), watchTimes);
  nowAdState = SDKManager::IsRewardAdReady();
  lastTime = window.LastReTime(CooldownWindow::Now());
  FreshButtonState();
  OnReward.Invoke();
}
