#pragma once
// On a scrollbar: hides its own handle and shows a copy, adds a thicker invisible touch area along the bar, and maps
// the pointer to the value itself while it is down. With a handle that fills the bar the value stays as it is.
#include "engine/core/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

class ScrollbarAdjust : public engine::Behaviour,
                        public engine::DragHandler,
                        public engine::EndDragHandler,
                        public engine::PointerUpHandler,
                        public engine::PointerDownHandler {
  ENGINE_TYPE(ScrollbarAdjust, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Scrollbar> scrollbar;
  engine::Ref<engine::RectTransform> scrollBarRect;
  engine::Ref<engine::RectTransform> handle;
  engine::Ref<engine::RectTransform> targetCloneHandle;
  engine::Vector2 targetAnchorPosition{};
  engine::Ref<engine::RectTransform> expandArea;
  float expandScrollBarAreaValue = 1;
  bool drag = false;

  void Reset();
  void Start() override { CloneHandle(); }
  void Update() override;
  void CloneHandle();
  void SetAnchor();
  void AdjustRect();
  void ClampHandle();
  float OffsetPercent() const;
  float OffsetValue(float offset, float length) const;
  float MaxOffsetValue() const;

  void OnDrag(engine::PointerEventData& eventData) override { Follow(eventData); }
  void OnEndDrag(engine::PointerEventData& eventData) override { Follow(eventData); }
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnPointerDown(engine::PointerEventData& eventData) override;

 private:
  bool Vertical() const;
  float Length() const;
  void SetExpandArea();
  void AdjustScrollValue();
  void Follow(const engine::PointerEventData& eventData);
  bool Ready();
};
