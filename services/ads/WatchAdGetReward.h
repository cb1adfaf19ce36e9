#pragma once
// A rewarded-video button with a cool-down: `watchTimes` videos, then it waits `waitTime` seconds from the last
// reward (counting down "mm:ss") before it offers the next one; the window survives restarts (CooldownWindow under
// `keyWord`). Three looks, one shown at a time: watch, no video, wait.
#include <string>

#include "core/hub/SDKComponent.h"
#include "engine/object/AuthoredEvent.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/ads/CooldownWindow.h"

class WatchAdGetReward : public SDKComponent {
  ENGINE_TYPE(WatchAdGetReward, SDKComponent)
 public:
  using WatchAdEvent = engine::AuthoredEvent<>;
  static void Reflect(engine::TypeInfo& t);

  std::string analyticsKeyWord;
  std::string keyWord;
  engine::Ref<engine::Button> watchAdButton;
  engine::Ref<engine::Button> waitAdButton;
  engine::Ref<engine::Button> noAdButton;
  engine::Ref<engine::Text> text;
  int watchTimes = 3;
  float waitTime = 600;
  bool nowAdState = false;
  bool wait = false;
  double lastTime = 0;
  float keepTime = 0;
  WatchAdEvent OnReward;
  bool autoAddWatchAdButtonEffect = true;

  void Start() override;
  void Update() override;
  void OnWatchVideo();
  void OnRewardAdCompleted() override;
  void FreshButtonState();
  static void ToggleButton(engine::Button* button, bool flag);
  // "mm:ss" of the seconds left (whole minutes, whole seconds, at least two digits each).
  static std::string Countdown(double remaining);

 private:
  CooldownWindow Window() const { return {keyWord, waitTime}; }
};
