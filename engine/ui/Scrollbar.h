#pragma once
// A handle of a fractional size moving along a bar; the value 0..1 is the handle's position. Dragging the handle
// moves it; pressing the bar beside the handle steps one handle size towards the pointer.
#include "engine/object/AuthoredEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class Scrollbar : public Selectable,
                  public BeginDragHandler,
                  public DragHandler,
                  public InitializePotentialDragHandler {
  ENGINE_TYPE(Scrollbar, Selectable)
 public:
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
  ENGINE_NESTED_ENUM(Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

  static void Reflect(TypeInfo& t);

  Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  AuthoredEvent<float> onValueChanged;

  // 0..1, snapped to the steps when numberOfSteps > 1.
  float value() const;
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float size() const { return size_; }
  void SetSize(float v);
  int numberOfSteps() const { return numberOfSteps_; }
  void SetNumberOfSteps(int steps);
  int Axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
  bool Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnEnable() override;

 private:
  float Snap(float v) const;
  void Set(float v, bool notify);
  void UpdateVisuals();
  RectTransform* Container() const;

  float value_ = 0.0f;
  float size_ = 0.2f;
  int numberOfSteps_ = 0;
  Vector2 offset_;
};

}  // namespace engine
