/*
 * Drives the shop button from two flags: `wait` for a running cool-down and `nowAdState` for a
 * ready video. Start reads both from the window and the SDK, Update moves them on, and a finished
 * video returns through OnRewardAdCompleted, which pays and starts the next round. A running wait
 * outranks readiness: a video found meanwhile is only noted, and its look appears when the wait
 * ends.
 */
#include "services/ads/ShopWacthAd.h"

#include <cmath>

#include "core/hub/Main.h"
#include "engine/core/Log.h"
#include "services/ads/CooldownWindow.h"
#include "services/ads/SDKManager.h"
#include "ui/widget/UITween.h"

namespace {
constexpr float kWait = 600;
const CooldownWindow kWindow{"", kWait};
}  // namespace

void ShopWacthAd::Reflect(engine::TypeInfo& t) {
  t.Field("text", &ShopWacthAd::text).Field("coinCount", &ShopWacthAd::coinCount);
  t.Method("OnWatchVideo", &ShopWacthAd::OnWatchVideo).Method("ChangeCoin", &ShopWacthAd::ChangeCoin);
}

void ShopWacthAd::ShowReadyLooks() {
  if (nowAdState) {
    UITween::SetTweenTarget("WatchAd");
    UITween::SetTweenHide("NoAdToWatch");
  } else {
    UITween::SetTweenHide("WatchAd");
    UITween::SetTweenTarget("NoAdToWatch");
  }
  UITween::SetTweenHide("Wait");
}

void ShopWacthAd::Start() {
  nowAdState = SDKManager::IsRewardAdReady();
  if (kWindow.CanWatch()) {
    ShowReadyLooks();
    return;
  }
  // The moment the wait ends, on the clock of CooldownWindow::Now(), so Update gets the seconds
  // left by subtraction.
  lastTime = kWindow.LastReTime(CooldownWindow::Now());
  wait = true;
  UITween::SetTweenHide("WatchAd");
  UITween::SetTweenHide("NoAdToWatch");
  UITween::SetTweenTarget("Wait");
}

void ShopWacthAd::Update() {
  // Polled only while false: once true, the flag holds until a reward clears it.
  if (!nowAdState && SDKManager::IsRewardAdReady()) {
    nowAdState = true;
    if (!wait) {
      UITween::SetTweenTarget("WatchAd");
      UITween::SetTweenHide("NoAdToWatch");
      UITween::SetTweenHide("Wait");
    }
  }
  if (!wait) return;
  const double remaining = lastTime - CooldownWindow::Now();
  // Rounded up, so 61 s left shows 2 and the last minute shows 1 until the end.
  if (text) text->text = std::to_string(static_cast<int>(std::ceil(remaining / 60)));
  if (remaining <= 0) {
    wait = false;
    kWindow.SetCanWatch(true);
    ShowReadyLooks();
  }
}

void ShopWacthAd::OnWatchVideo() { SDKManager::WatchRewardAd(this); }

// A negative spend adds coins: 1000 becomes SpendCash(-1000).
void ShopWacthAd::ChangeCoin(int count) { Main::Sington()->SpendCash(-count); }

void ShopWacthAd::OnRewardAdCompleted() {
  engine::Log::Info(gameObject()->name() + "OnRewardAdCompleted -> Add Coin Count :" + std::to_string(coinCount));
  ChangeCoin(coinCount);
  wait = kWindow.Reward(CooldownWindow::Now(), 3);
  nowAdState = false;
  lastTime = kWindow.LastReTime(CooldownWindow::Now());
  UITween::SetTweenHide("WatchAd");
  UITween::SetTweenHide("NoAdToWatch");
  UITween::SetTweenTarget("Wait");
}
