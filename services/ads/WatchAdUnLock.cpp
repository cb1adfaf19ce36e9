/*
 * Turns a choice in the pop-up into a message to `messTarget`. AddInfo opens it and stores the
 * target with two method names; OnBuy sends the first at once, while OnWatchAd starts a video and
 * the second goes out only from OnRewardAdCompleted. These fields must therefore stay unchanged
 * while a video plays, since the reward reads them afterwards.
 */
#include "services/ads/WatchAdUnLock.h"

#include "hud/panels/InfoWindowsCtrl.h"
#include "services/ads/SDKManager.h"
#include "ui/widget/UITween.h"

void WatchAdUnLock::Reflect(engine::TypeInfo& t) {
  t.Field("info", &WatchAdUnLock::info)
      .Field("body", &WatchAdUnLock::body)
      .Field("messTarget", &WatchAdUnLock::messTarget)
      .Field("buyFunction", &WatchAdUnLock::buyFunction)
      .Field("watchadFunction", &WatchAdUnLock::watchadFunction)
      .Field("itembuyText", &WatchAdUnLock::itembuyText)
      .Field("buttonimage", &WatchAdUnLock::buttonimage)
      .Field("noad", &WatchAdUnLock::noad)
      .Field("havead", &WatchAdUnLock::havead);
  t.Method("Open", &WatchAdUnLock::Open)
      .Method("Close", &WatchAdUnLock::Close)
      .Method("OnBuy", &WatchAdUnLock::OnBuy)
      .Method("OnWatchAd", &WatchAdUnLock::OnWatchAd);
}

void WatchAdUnLock::Update() {
  if (buttonimage) buttonimage->sprite = SDKManager::IsRewardAdReady() ? havead : noad;
}

void WatchAdUnLock::AddInfo(engine::GameObject* target, const std::string& text, const std::string& itemtext,
                            const std::string& buy, const std::string& watchad) {
  Open();
  if (info) info->text = text;
  if (itembuyText) itembuyText->text = itemtext;
  messTarget = target;
  buyFunction = buy;
  watchadFunction = watchad;
}

void WatchAdUnLock::Open() {
  if (auto* tween = gameObject()->GetComponent<UITween>()) tween->ShowAllThisName();
}

void WatchAdUnLock::Close() {
  if (auto* tween = gameObject()->GetComponent<UITween>()) tween->HideAllThisName();
}

void WatchAdUnLock::OnBuy() {
  // An empty name or a lost target sends nothing, but the pop-up still closes.
  if (messTarget && !buyFunction.empty()) messTarget->SendMessage(buyFunction);
  Close();
}

void WatchAdUnLock::OnWatchAd() {
  // Without a method name there is nothing to reward, so no video starts and the pop-up stays
  // open.
  if (watchadFunction.empty()) return;
  // Asked again at the tap, independent of the icon; with no video a notice appears and the pop-up
  // stays open.
  if (SDKManager::IsRewardAdReady())
    SDKManager::WatchRewardAd(this);
  else
    InfoWindowsCtrl::AddInfo(gameObject(), InfoWindowsCtrl::notAdCheckinternet, "", true, "");
}

void WatchAdUnLock::OnRewardAdCompleted() {
  if (messTarget && !watchadFunction.empty()) messTarget->SendMessage(watchadFunction);
  Close();
}
