/*
 * Logs pointer callbacks so that tests can compare their order across objects. The handlers only
 * forward to Record, which decides the entry's format and what is copied from the event. The log
 * is a static shared by all instances, while the event copy and the drag fields belong to one
 * probe. Nothing here empties the log, so entries carry over until a caller clears it.
 */
#pragma once
// A component that takes every pointer callback and records "name:Event" into one shared list, with the event
// data it saw last.
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/ui/EventHandlers.h"

namespace engine::testing {

class PointerProbe : public Behaviour,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public ScrollHandler {
  ENGINE_TYPE(PointerProbe, Behaviour)
 public:
  static void Reflect(TypeInfo&) {}
  static std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
  }

  void OnPointerEnter(PointerEventData& e) override { Record("Enter", e); }
  void OnPointerExit(PointerEventData& e) override { Record("Exit", e); }
  void OnPointerDown(PointerEventData& e) override { Record("Down", e); }
  void OnPointerUp(PointerEventData& e) override { Record("Up", e); }
  void OnPointerClick(PointerEventData& e) override { Record("Click", e); }
  void OnBeginDrag(PointerEventData& e) override { Record("BeginDrag", e); }
  void OnDrag(PointerEventData& e) override { Record("Drag", e); }
  void OnEndDrag(PointerEventData& e) override { Record("EndDrag", e); }
  void OnScroll(PointerEventData& e) override { Record("Scroll", e); }

  // Assigned by value in Record, so it can be read after the callback has returned.
  PointerEventData last;
  std::vector<Vector2> dragDeltas;
  bool draggingSeenInDrag = false;

 private:
  void Record(const char* what, PointerEventData& e) {
    Calls().push_back(name() + ":" + what);
    last = e;
    // Compared as a std::string, because == on two char pointers would compare addresses.
    if (std::string(what) == "Drag") {
      dragDeltas.push_back(e.delta);
      draggingSeenInDrag = e.dragging;
    }
  }
};

}  // namespace engine::testing
