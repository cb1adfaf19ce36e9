/*
 * Finds or creates an object's event listener and chains handlers onto its delegates.
 */
#include "vehicles/input/EventTriggerListener.h"

EventTriggerListener* EventTriggerListener::Get(engine::GameObject* go) {
  if (!go) return nullptr;
  auto* listener = go->GetComponent<EventTriggerListener>();
  return listener ? listener : go->AddComponent<EventTriggerListener>();
}

void EventTriggerListener::Add(VoidDelegate& to, VoidDelegate handler) {
  if (!to) {
    to = std::move(handler);
    return;
  }
  // Wraps both in one delegate, so handlers run in the order they were added.
  to = [first = std::move(to), second = std::move(handler)](engine::GameObject* g) {
    first(g);
    second(g);
  };
}
