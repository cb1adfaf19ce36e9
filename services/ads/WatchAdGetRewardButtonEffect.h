#pragma once
// The press-and-pulse of the cool-down button's looks: it breathes between scale 1 and 1 + animteValue and grows
// by clickvalue while pressed.
#include "engine/object/Component.h"
#include "engine/ui/EventHandlers.h"

class WatchAdGetRewardButtonEffect : public engine::Behaviour,
                                     public engine::PointerDownHandler,
                                     public engine::PointerUpHandler {
  ENGINE_TYPE(WatchAdGetRewardButtonEffect, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  bool clickEffect = true;
  bool IsAnimate = true;
  float animteValue = 0.1f;
  float clickvalue = 0.1f;
  float nowValue = 1;
  float nowDir = 1;
  float clickDir = 0;

  void Update() override;
  virtual void HandlePress() {
    if (clickEffect) clickDir = 1;
  }
  virtual void HandleRelease() {
    if (clickEffect) clickDir = 0;
  }
  void OnPointerDown(engine::PointerEventData&) override { HandlePress(); }
  void OnPointerUp(engine::PointerEventData&) override { HandleRelease(); }
};
