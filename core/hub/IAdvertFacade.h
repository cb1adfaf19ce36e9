#pragma once
// The advert facade as the libraries below the services see it: whether a rewarded video can be shown, and showing
// one for a receiver. The services library registers the facade at start; until then (or in a program without
// services) no advert is ever ready and nothing is shown.
//
//   if (IAdvertFacade::RewardAdReady()) IAdvertFacade::Registered()->WatchRewardAd(this);
class SDKComponent;

class IAdvertFacade {
 public:
  virtual ~IAdvertFacade() = default;
  virtual bool IsRewardAdReady() = 0;
  // Shows a rewarded video; `target` (may be none) hears `OnRewardAdCompleted` when it pays out.
  virtual void WatchRewardAd(SDKComponent* target) = 0;

  static IAdvertFacade* Registered() { return registered_; }
  static void Register(IAdvertFacade* facade) { registered_ = facade; }
  // False while no facade is registered.
  static bool RewardAdReady() { return registered_ && registered_->IsRewardAdReady(); }

 private:
  static inline IAdvertFacade* registered_ = nullptr;
};
