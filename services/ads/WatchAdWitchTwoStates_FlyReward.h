/*
 * Sets the button's state once in Awake and checks the advert's preload state again on each
 * Update, while clicks and finished rewards arrive through their own methods.
 */
#pragma once
// The gift dialog's rewarded-video button: the two-state button without analytics, its looks set on every change.
#include "core/hub/SDKComponent.h"
#include "engine/object/AuthoredEvent.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class WatchAdWitchTwoStates_FlyReward : public SDKComponent {
  ENGINE_TYPE(WatchAdWitchTwoStates_FlyReward, SDKComponent)
 public:
  using WatchAdButton = engine::AuthoredEvent<>;
  static void Reflect(engine::TypeInfo& t);

  // These two start unequal, so comparing them reads as a change until something sets them to
  // match.
  bool adStateFlag = false;
  bool preAdStateFalg = true;
  engine::Ref<engine::GameObject> availableObject;
  engine::Ref<engine::GameObject> noAvailableObject;
  WatchAdButton onNoAvailable;
  WatchAdButton OnReward;

  void Awake() override { SetAdState(); }
  void Update() override { CheckVidwoAdPreloadState(); }
  void OnClickWatchVideo();
  void OnRewardAdCompleted() override;
  void CheckVidwoAdPreloadState();
  void SetAdState();
};
