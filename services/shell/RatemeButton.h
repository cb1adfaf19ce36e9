#pragma once
// A menu button that opens this game's store page when released on (which also switches the rating prompt off).
#include "engine/object/Component.h"
#include "engine/ui/EventHandlers.h"

class RatemeButton : public engine::Behaviour, public engine::PointerUpHandler {
  ENGINE_TYPE(RatemeButton, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}
  virtual void HandleRelease() { ShowGameRatePage(); }
  void OnPointerUp(engine::PointerEventData&) override { HandleRelease(); }
  static void ShowGameRatePage();
};
