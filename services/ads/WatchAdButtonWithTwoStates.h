#pragma once
// A button with which the player watches a rewarded video: it shows its available look while a video is ready and
// its unavailable look otherwise (checked every frame); a tap starts the video or runs `onNoAvailable`, and the
// finished video runs `OnReward`. Taps and rewards are counted under `analyticsKeyWord` (none when it is empty).
#include <string>

#include "core/hub/SDKComponent.h"
#include "engine/object/AuthoredEvent.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class WatchAdButtonWithTwoStates : public SDKComponent {
  ENGINE_TYPE(WatchAdButtonWithTwoStates, SDKComponent)
 public:
  using WatchAdButton = engine::AuthoredEvent<>;
  static void Reflect(engine::TypeInfo& t);

  std::string analyticsKeyWord;
  bool adStateFlag = false;
  bool preAdStateFalg = true;
  engine::Ref<engine::GameObject> availableObject;
  engine::Ref<engine::GameObject> noAvailableObject;
  WatchAdButton onNoAvailable;
  WatchAdButton OnReward;

  void Awake() override;
  void Update() override { CheckAdState(false); }
  void OnClickWatchVideo();
  void OnRewardAdCompleted() override;
  void CheckAdState(bool ignorePreState);
  void CheckVidwoAdPreloadState() { CheckAdState(false); }
  void SetAdState();
  // Switches the object to `flag` only when it exists and its own state differs.
  static void ToggleActive(engine::GameObject* target, bool flag);
};
