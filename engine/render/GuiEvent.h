#pragma once
// The immediate-mode overlay's input events. Before the frame's drawing pass, OnGUI runs once per pending event
// with `GuiEvent::current()` describing it (what it draws then is dropped); the drawing pass itself sees a
// Repaint event. Positions and deltas are in pixels from the top left, like the overlay's rects.
#include "engine/core/Vector2.h"

namespace engine {

enum class GuiEventType { MouseDown, MouseUp, MouseDrag, ScrollWheel, Repaint };

class GuiEvent {
 public:
  GuiEventType type = GuiEventType::Repaint;
  Vector2 mousePosition;
  Vector2 delta;  // the drag's travel, or the scroll wheel's (y positive: towards the user)
  int button = 0;

  // The event OnGUI is running for; a Repaint event outside the passes.
  static const GuiEvent& current();
  // Queues an event for the next pass (the window's mouse, or a test).
  static void Inject(const GuiEvent& e);
};

}  // namespace engine
