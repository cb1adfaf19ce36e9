/*
 * Implements each handler interface with an empty body, so a subclass writes only the callbacks it
 * needs. The event system recognises handlers by their interface, not by what a body does, so an
 * enabled instance is a candidate target for all of them.
 */
#pragma once
// A component that takes every pointer and selection callback; subclasses override the ones they want. Like any
// handler it stops the search upwards for the callbacks it takes.
#include "engine/object/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

// A scroll over this object, for example, ends here even if OnScroll is not overridden, and a
// scroll handler on a parent is not called.
class EventTrigger : public Behaviour,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public InitializePotentialDragHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public DropHandler,
                     public ScrollHandler,
                     public SelectHandler,
                     public DeselectHandler,
                     public UpdateSelectedHandler {
  ENGINE_TYPE(EventTrigger, Behaviour)
 public:
  static void Reflect(TypeInfo&) {}

  // Enter and exit are sent along the parent chain, so these two do not keep ancestors from
  // getting theirs.
  void OnPointerEnter(PointerEventData&) override {}
  void OnPointerExit(PointerEventData&) override {}
  void OnPointerDown(PointerEventData&) override {}
  void OnPointerUp(PointerEventData&) override {}
  void OnPointerClick(PointerEventData&) override {}
  // Left empty, the drag threshold stays on, as the press set it.
  void OnInitializePotentialDrag(PointerEventData&) override {}
  void OnBeginDrag(PointerEventData&) override {}
  void OnDrag(PointerEventData&) override {}
  void OnEndDrag(PointerEventData&) override {}
  void OnDrop(PointerEventData&) override {}
  void OnScroll(PointerEventData&) override {}
  void OnSelect(BaseEventData&) override {}
  void OnDeselect(BaseEventData&) override {}
  void OnUpdateSelected(BaseEventData&) override {}
};

}  // namespace engine
