#include "services/ads/WatchAdUnLock.h"

#include "core/hub/IAdvertFacade.h"
#include "engine/core/Log.h"
#include "hud/panels/InfoWindowsCtrl.h"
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

void WatchAdUnLock::AddInfo(engine::GameObject* target, const std::string& infoText, const std::string& itemtext,
                            const std::string& buy, const std::string& watchad) {
  Open();
  if (info) info->text = infoText;
  if (itembuyText) itembuyText->text = itemtext;
  messTarget = engine::Ref<engine::GameObject>(target);
  buyFunction = buy;
  watchadFunction = watchad;
}

void WatchAdUnLock::Open() {
  if (auto* tween = GetComponent<UITween>()) tween->ShowAllThisName();
}

void WatchAdUnLock::Close() {
  if (auto* tween = GetComponent<UITween>()) tween->HideAllThisName();
}

void WatchAdUnLock::Send(const std::string& method) {
  engine::GameObject* target = messTarget.Get();
  if (!target) {
    engine::Log::Warning("Unlock pop-up answer \"" + method + "\" has no target; dropped", name());
    return;
  }
  target->SendMessage(method);
}

void WatchAdUnLock::OnBuy() {
  Send(buyFunction);
  Close();
}

void WatchAdUnLock::OnWatchAd() {
  if (watchadFunction.empty()) return;
  if (IAdvertFacade::RewardAdReady()) {
    IAdvertFacade::Registered()->WatchRewardAd(this);
    return;
  }
  InfoWindowsCtrl::AddInfo(gameObject(), InfoWindowsCtrl::notAdCheckinternet, "", true, "");
}

void WatchAdUnLock::OnRewardAdCompleted() {
  Send(watchadFunction);
  Close();
}

void WatchAdUnLock::Update() {
  if (!buttonimage) return;
  buttonimage->sprite = IAdvertFacade::RewardAdReady() ? havead : noad;
}
