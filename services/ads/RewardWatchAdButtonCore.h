#pragma once
// What the two callback-driven rewarded-video buttons share: the look (the available or unavailable text, the
// picture of the state) refreshed when readiness changes, and the tap and reward callbacks. The owner's button
// callback starts the video with the button as its target.
#include <functional>
#include <memory>

#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITexture.h"
#include "hud/panels/InfoWindowsCtrl.h"
#include "services/ads/SDKManager.h"

#include "core/hub/SDKComponent.h"

// A plain base between SDKComponent and each button, so the fields live in the one object the engine knows.
template <class Self>
class RewardWatchAdButtonCore : public SDKComponent {
 public:
  bool adStateFlag = false;
  bool preAdStateFalg = true;
  engine::Ref<engine::Text> adStateAvailableText;
  engine::Ref<engine::Text> adStateNoAvailableText;
  engine::Ref<engine::Image> adStateImage;
  std::shared_ptr<engine::UITexture> availableSprite;
  std::shared_ptr<engine::UITexture> noAvailableSprite;
  std::function<void()> availableAction, noAvailableAction, finishWatchAdAction;
  std::function<void(Self*)> availableActionButton, noAvailableActionButton, finishWatchAdActionButton;
  bool showNoVailableAdDialog = true;

  template <class T>
  static void ReflectCore(T& t) {
    using Text = engine::Ref<engine::Text>;
    using Sprite = std::shared_ptr<engine::UITexture>;
    t.Field("adStateAvailableText", static_cast<Text Self::*>(&Self::adStateAvailableText))
        .Field("adStateNoAvailableText", static_cast<Text Self::*>(&Self::adStateNoAvailableText))
        .Field("adStateImage", static_cast<engine::Ref<engine::Image> Self::*>(&Self::adStateImage))
        .Field("availableSprite", static_cast<Sprite Self::*>(&Self::availableSprite))
        .Field("noAvailableSprite", static_cast<Sprite Self::*>(&Self::noAvailableSprite))
        .Field("showNoVailableAdDialog", static_cast<bool Self::*>(&Self::showNoVailableAdDialog));
    t.Method("OnClickWatchVideo", static_cast<void (Self::*)()>(&Self::OnClickWatchVideo));
  }

  Self* self() { return static_cast<Self*>(this); }

  // Reads readiness and refreshes the look when it changed (or always).
  void CheckAdState(bool always) {
    adStateFlag = SDKManager::IsRewardAdReady();
    if (always || adStateFlag != preAdStateFalg) SetAdState();
  }
  void SetAdState() {
    if (auto* t = adStateAvailableText.Get()) t->gameObject()->SetActive(adStateFlag);
    if (auto* t = adStateNoAvailableText.Get()) t->gameObject()->SetActive(!adStateFlag);
    if (auto* image = adStateImage.Get()) {
      image->sprite = adStateFlag ? availableSprite : noAvailableSprite;
      self()->PictureChanged(*image);
    }
    preAdStateFalg = adStateFlag;
  }
  // The tap: the owner's callbacks of the state; without a video the tip about the connection when so set.
  void OnClickWatchVideo() {
    if (adStateFlag) {
      if (availableAction) availableAction();
      if (availableActionButton) availableActionButton(self());
      return;
    }
    if (noAvailableAction) noAvailableAction();
    if (noAvailableActionButton) noAvailableActionButton(self());
    if (showNoVailableAdDialog)
      InfoWindowsCtrl::AddInfo(self()->gameObject(), InfoWindowsCtrl::checkinternet, "", true, "");
  }
  void Rewarded() {
    if (finishWatchAdAction) finishWatchAdAction();
    if (finishWatchAdActionButton) finishWatchAdActionButton(self());
  }
};
