#pragma once
// Forwards a UI element's pointer and selection events to code delegates, each called with the element's object.
#include <functional>

#include "engine/object/GameObject.h"
#include "engine/ui/EventTrigger.h"

class EventTriggerListener : public engine::EventTrigger {
  ENGINE_TYPE(EventTriggerListener, engine::EventTrigger)
 public:
  static void Reflect(engine::TypeInfo&) {}
  using VoidDelegate = std::function<void(engine::GameObject*)>;

  VoidDelegate onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect;

  // The object's listener, added when it has none.
  static EventTriggerListener* Get(engine::GameObject* go);
  // Appends a handler to a delegate, keeping what it already holds.
  static void Add(VoidDelegate& to, VoidDelegate handler);

  void OnPointerClick(engine::PointerEventData&) override { Call(onClick); }
  void OnPointerDown(engine::PointerEventData&) override { Call(onDown); }
  void OnPointerEnter(engine::PointerEventData&) override { Call(onEnter); }
  void OnPointerExit(engine::PointerEventData&) override { Call(onExit); }
  void OnPointerUp(engine::PointerEventData&) override { Call(onUp); }
  void OnSelect(engine::BaseEventData&) override { Call(onSelect); }
  void OnUpdateSelected(engine::BaseEventData&) override { Call(onUpdateSelect); }

 private:
  void Call(const VoidDelegate& d) {
    if (d) d(gameObject());
  }
};
