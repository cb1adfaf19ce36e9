#pragma once
// A view that scrolls its content by dragging and by the scroll wheel: elastic or clamped at the ends, with
// inertia after a drag, linked to optional scrollbars, reporting its normalised position.
#include "engine/object/AuthoredEvent.h"
#include "engine/object/Enum.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class RectTransform;
class Scrollbar;

class ScrollRect : public Behaviour,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
  ENGINE_TYPE(ScrollRect, Behaviour)
 public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
  ENGINE_NESTED_ENUM(MovementType, Unrestricted, Elastic, Clamped)

  static void Reflect(TypeInfo& t);

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // none: this object's rectangle
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after one second
  float scrollSensitivity = 1.0f;
  Ref<Scrollbar> horizontalScrollbar;
  Ref<Scrollbar> verticalScrollbar;
  AuthoredEvent<Vector2> onValueChanged;

  Vector2 velocity() const { return velocity_; }
  void SetVelocity(const Vector2& v) { velocity_ = v; }
  bool isDragging() const { return dragging_; }
  void StopMovement() { velocity_ = Vector2::Zero(); }

  // 0 at the left or bottom end, 1 at the right or top end.
  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(const Vector2& v);
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float v);
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float v);

  RectTransform* viewRect() const;

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  // How far content must move along each axis to sit within the view again (delta: a trial move).
  Vector2 CalculateOffset(const Vector2& delta) const;
  // Resistance of an elastic view pulled `overStretching` beyond its end.
  static float RubberDelta(float overStretching, float viewSize);

 private:
  struct Box {
    Vector2 min, max;
    Vector2 size() const { return max - min; }
  };
  void UpdateBounds() const;
  void SetContentAnchoredPosition(Vector2 position);
  void SetNormalized(float value, int axis);
  float Normalized(int axis) const;
  void UpdateScrollbars(const Vector2& offset);
  void LinkScrollbars(bool link);

  Vector2 velocity_;
  bool dragging_ = false;
  bool scrolling_ = false;
  Vector2 pointerStartLocal_;
  Vector2 contentStartPosition_;
  Vector2 prevPosition_;
  mutable Box viewBounds_, contentBounds_;
  Box prevView_, prevContent_;
  bool hasPrev_ = false;
  int hListener_ = 0, vListener_ = 0;
  Ref<Scrollbar> linkedH_, linkedV_;
};

}  // namespace engine
