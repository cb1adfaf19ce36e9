#pragma once
// A selectable that raises onClick when clicked while interactable.
#include "engine/object/AuthoredEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
  ENGINE_TYPE(Button, Selectable)
 public:
  static void Reflect(TypeInfo& t);

  AuthoredEvent<> onClick;

  // A click from code: the same checks as a pointer click.
  void Press();
  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
