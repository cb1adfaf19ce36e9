#pragma once
// What the crane's hook needs of its two parking-place sensors and its centre sensor. The parking places live above
// the vehicles, so the level rules register this while the game runs; without it the hook skips these steps.
#include "engine/object/Component.h"
#include "engine/object/Transform.h"

class HookSensors {
 public:
  virtual ~HookSensors() = default;

  // Asks a parking place to re-arm itself once its centre is empty again.
  virtual void RequestReset(engine::Behaviour* parkArea) = 0;
  // Forgets what stands in a parking place's centre.
  virtual void ClearCenterHits(engine::Behaviour* parkArea) = 0;
  // The alignment object a centre sensor overlaps, or none.
  virtual engine::Transform* CenterTarget(engine::Behaviour* centerTrigger) = 0;
  virtual void SetCenterTarget(engine::Behaviour* centerTrigger, engine::Transform* target) = 0;

  static HookSensors* Current() { return current_; }
  static void Register(HookSensors* sensors) { current_ = sensors; }

 private:
  static inline HookSensors* current_ = nullptr;
};
