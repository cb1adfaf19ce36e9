/*
 * Pointer-up goes to HandleRelease, which is also registered by name, and the three authored
 * fields pass unchanged into the panel's static Show; the button keeps no state of its own.
 */
#pragma once
// Opens the scene's house-advert news panel when released.
#include <string>

#include "engine/object/Component.h"
#include "engine/ui/EventHandlers.h"

class InterstitalHouseAdPanelButton : public engine::Behaviour, public engine::PointerUpHandler {
  ENGINE_TYPE(InterstitalHouseAdPanelButton, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  std::string analyticsKeyWord;
  bool showMoreGamesWhileNoReady = true;
  bool showPublisherPage = false;
  void OnPointerUp(engine::PointerEventData&) override { HandleRelease(); }
  void HandleRelease();
};
