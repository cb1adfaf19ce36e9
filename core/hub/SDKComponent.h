#pragma once
// The base of every component that reacts to advert events. The advert facade (services) calls these hooks: the
// refresh after the advert switches change, and the reward when a rewarded video asked for this component paid out.
// Every hook does nothing here; subclasses override what they need.
#include "engine/object/Component.h"

class SDKComponent : public engine::Behaviour {
  ENGINE_TYPE(SDKComponent, engine::Behaviour)
 public:
  // Refresh whatever depends on the advert switches.
  virtual void FreashData() {}
  // Posts to the two social networks succeeded; nothing calls them.
  virtual void TwPostSucceeded() {}
  virtual void FBPostSucceeded() {}
  // The rewarded video requested for this component has paid out.
  virtual void OnRewardAdCompleted() {}
};
