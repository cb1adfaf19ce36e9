#pragma once
// A page selector moved by dragging along one axis: the drag changes a float value and the pages as it goes, a quick
// flick steps one page, and released the value eases to its page's resting value, in real time.
#include "engine/core/Vector3.h"
#include "engine/object/Enum.h"
#include "engine/object/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "ui/controls/PageSelect.h"

class PageSelectDragerTypes : public PageSelect, public engine::DragHandler, public engine::EndDragHandler {
  ENGINE_TYPE(PageSelectDragerTypes, PageSelect)
 public:
  enum class Axis { X = 0, Y = 1, Z = 2 };
  ENGINE_NESTED_ENUM(Axis, X, Y, Z)
  static void Reflect(engine::TypeInfo& t);

  bool dragable = true;
  bool draging = false;
  float moveScale = 0.1f;
  float moveSpeed = 5;
  float pageOffset = 100;
  bool clampeValueLimit = false;
  engine::Ref<engine::RectTransform> content;
  Axis valueAxis = Axis::X;
  Axis pointerAxis = Axis::X;
  float initOffset = 0;
  float oldValue = 0;
  float moveOffset = 0;
  int moveOffsetPageDirection = 1;
  int moveOffsetValueDirection = 1;
  float quickPageStepDuration = 0.25f;
  float quickPageStepMinOffset = 30;
  float nowPointDownTime = 0;

  bool inMoving() const { return _inMoving; }
  void Init();
  float PageValue(int pageIndex) const { return pageOffset * static_cast<float>(pageIndex); }
  float NowPageValue() const { return PageValue(nowPage()); }
  int GetPageOffset(float value) const;
  static float GetValue(const engine::Vector3& vector, Axis axis);
  static void SetValue(engine::Vector3& vector, Axis axis, float value);
  engine::RectTransform* pointerTransform();
  engine::Canvas* rootCanvas();
  float nowValue();
  void SetNowValue(float value);

  void Start() override;
  void Update() override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void FixToPagePosition() override;
  // Ends a drag as the engine does when the pointer goes without an end event: from the last placed pointer.
  void EndDrag(const engine::PointerEventData* eventData);

 protected:
  virtual float GetNearstTargetValue(float, float target) { return target; }
  // The value as the subclass stores it (a coordinate of the content); the base has no store.
  virtual float Getter() { return storedValue_; }
  virtual void Setter(float value) { storedValue_ = value; }

 private:
  void EnsureInit();
  engine::Vector3 PlacePointer(const engine::PointerEventData* eventData);
  float DragOffset();

  bool _inMoving = false;
  int oldPage = 0;
  bool inited = false;
  float _nowValue = 0;
  float storedValue_ = 0;
  engine::Ref<engine::RectTransform> _pointerTransform;
  engine::Vector3 oldPointerLocalPosition{};
  engine::Ref<engine::Canvas> _rootCanvas;
};
