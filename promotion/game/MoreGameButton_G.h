#pragma once
// A button that opens the publisher's store search directly, without the advert facade.
#include "engine/object/Component.h"
#include "engine/ui/EventHandlers.h"

class MoreGameButton_G : public engine::Behaviour, public engine::PointerUpHandler {
  ENGINE_TYPE(MoreGameButton_G, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  static constexpr const char* publisherSearch = "market://search?q=pub:BrivolGames";
  void OnPointerUp(engine::PointerEventData&) override { HandleRelease(); }
  void HandleRelease();
};
