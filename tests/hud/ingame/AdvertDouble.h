#pragma once
// A rewarded-advert facade for tests: ready or not as told; a requested video pays out at once or when `Pay` is
// called. Registered for its lifetime.
#include "core/hub/IAdvertFacade.h"
#include "core/hub/SDKComponent.h"
#include "engine/object/Ref.h"

struct AdvertDouble : IAdvertFacade {
  bool ready = true;
  bool payAtOnce = true;
  int shown = 0;
  engine::Ref<SDKComponent> receiver;

  AdvertDouble() { Register(this); }
  ~AdvertDouble() override {
    if (Registered() == this) Register(nullptr);
  }
  bool IsRewardAdReady() override { return ready; }
  void WatchRewardAd(SDKComponent* target) override {
    ++shown;
    receiver = engine::Ref<SDKComponent>(target);
    if (payAtOnce) Pay();
  }
  void Pay() {
    if (SDKComponent* r = receiver.Get()) r->OnRewardAdCompleted();
  }
};
