/*
 * Takes the three drag callbacks of the UI system, hands each to a virtual Handle method and fires
 * the matching event there.
 */
#pragma once
// Passes the drag events of the control the player drags on to whatever the scene binds (the gallery's drag
// handlers).
#include "engine/object/AuthoredEvent.h"
#include "engine/object/Component.h"
#include "engine/ui/EventHandlers.h"

namespace MobileScreenshot {

class MobileScreenshotScrollRect : public engine::Behaviour,
                                   public engine::BeginDragHandler,
                                   public engine::DragHandler,
                                   public engine::EndDragHandler {
  ENGINE_TYPE(MobileScreenshotScrollRect, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  // The events carry no arguments: a listener learns that a drag began, moved or ended, but not
  // where the pointer is.
  engine::AuthoredEvent<> onBeginDragEvent;
  engine::AuthoredEvent<> onDragEvent;
  engine::AuthoredEvent<> onEndDragEvent;

  // These are the points to override in a derived class; an override that does not call the base
  // version silences the bound event.
  virtual void HandleDragBegin(engine::PointerEventData&) { onBeginDragEvent.Invoke(); }
  virtual void HandleDrag(engine::PointerEventData&) { onDragEvent.Invoke(); }
  virtual void HandleDragEnd(engine::PointerEventData&) { onEndDragEvent.Invoke(); }

  void OnBeginDrag(engine::PointerEventData& e) override { HandleDragBegin(e); }
  void OnDrag(engine::PointerEventData& e) override { HandleDrag(e); }
  void OnEndDrag(engine::PointerEventData& e) override { HandleDragEnd(e); }
};

}  // namespace MobileScreenshot
