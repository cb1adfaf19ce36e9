#pragma once
// A rewarded-video button without a cool-down: the watch button while a video is ready, the no-advert button
// otherwise; a repeated reward callback within 0.5 s of real time pays once.
#include <string>

#include "core/hub/SDKComponent.h"
#include "engine/object/AuthoredEvent.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"

class WatchADsGetRewardNoWait : public SDKComponent {
  ENGINE_TYPE(WatchADsGetRewardNoWait, SDKComponent)
 public:
  using WatchAdEvent = engine::AuthoredEvent<>;
  static void Reflect(engine::TypeInfo& t);

  std::string keyWord;
  engine::Ref<engine::Button> watchAdButton;
  engine::Ref<engine::Button> noAdButton;
  bool nowAdState = false;
  float keepTime = 0;
  WatchAdEvent OnReward;

  void Start() override;
  void Update() override;
  void OnWatchVideo();
  void OnRewardAdCompleted() override;
  void OnNoAD();

 private:
  void ShowState(bool ready);
};
