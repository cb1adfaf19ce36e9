#pragma once
// The coin shop's rewarded-video button: `coinCount` coins per video, three videos, then ten minutes of waiting
// (shown in whole minutes). Its looks are the named tweens "WatchAd", "NoAdToWatch" and "Wait"; the window is the
// cool-down window without a prefix.
#include "core/hub/SDKComponent.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

class ShopWacthAd : public SDKComponent {
  ENGINE_TYPE(ShopWacthAd, SDKComponent)
 public:
  static void Reflect(engine::TypeInfo& t);

  bool nowAdState = false;
  bool wait = false;
  double lastTime = 0;
  engine::Ref<engine::Text> text;
  int coinCount = 1000;

  void Start() override;
  void Update() override;
  void OnWatchVideo();
  void ChangeCoin(int count);
  void OnRewardAdCompleted() override;

 private:
  void ShowReadyLooks();
};
