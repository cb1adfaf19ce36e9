#pragma once
// One star of the rating face: a tap is a rating (which star does not matter), hovering lights the stars up to it.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "services/shell/StarHandler.h"

namespace Talvex::Rateme {

class StarButton : public engine::Behaviour,
                   public engine::PointerDownHandler,
                   public engine::PointerUpHandler,
                   public engine::PointerClickHandler,
                   public engine::PointerEnterHandler,
                   public engine::PointerExitHandler {
  ENGINE_TYPE(StarButton, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  int ID = 0;
  engine::Ref<StarHandler> Handler;

  virtual void HandlePress() {}
  virtual void HandleRelease() {}
  virtual void HandleClick();
  virtual void HandleHoverEnter();
  virtual void HandleHoverExit();

  void OnPointerDown(engine::PointerEventData&) override { HandlePress(); }
  void OnPointerUp(engine::PointerEventData&) override { HandleRelease(); }
  void OnPointerClick(engine::PointerEventData&) override { HandleClick(); }
  void OnPointerEnter(engine::PointerEventData&) override { HandleHoverEnter(); }
  void OnPointerExit(engine::PointerEventData&) override { HandleHoverExit(); }
};

}  // namespace Talvex::Rateme
