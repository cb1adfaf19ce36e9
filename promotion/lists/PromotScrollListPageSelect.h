#pragma once
// Snaps a scroll view's content to whole pages along its one scrolling axis: follows a drag, turns a quick flick
// into one page step and glides to the current page with a smooth damp on real time. Page k lies at the content's
// position at initialisation plus pageOffset x k. The scroll view must not have inertia nor an elastic movement;
// both are corrected once, with an error.
#include "engine/core/Vector2.h"
#include "engine/object/AuthoredEvent.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/TypeInfo.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class ScrollRect;
}

namespace Vorbel {

class PromotScrollList;

class PromotScrollListPageSelect : public engine::Behaviour, public engine::DragHandler, public engine::EndDragHandler {
  ENGINE_TYPE(PromotScrollListPageSelect, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::AuthoredEvent<> pageChangeEvent;
  engine::Ref<PromotScrollList> scrollList;
  engine::Ref<engine::ScrollRect> _scrollRect;
  int pageElementCount = 1;
  int _nowPage = 0;
  int _maxPage = 5;
  float pageOffset = 100;
  bool dragging = false;
  bool _inSnapingPosition = false;
  float smoothTime = 0.2f;
  float velocity = 0;
  float moveOffset = 0;
  int moveOffsetPageDirection = 1;
  int moveOffsetValueDirection = 1;
  float oldPagePosition = 0;
  float quickPageStepDuration = 0.25f;
  float quickPageStepMinOffset = 30;
  float nowPointDownTime = 0;
  int oldPage = 0;
  bool inited = false;
  float initOffset = 0;
  float oldValue = 0;
  float tempTargetValue = 0;
  float _nowValue = 0;

  engine::ScrollRect* scrollRect();
  int nowPage() const { return _nowPage; }
  void nowPage(int value);
  int maxPage() const { return _maxPage; }
  void maxPage(int value);
  bool inSnapingPosition() const { return _inSnapingPosition; }
  float nowValue();
  void nowValue(float value);

  void Init();
  void Start() override { Init(); }
  void Update() override;
  void OnDrag(engine::PointerEventData& eventData) override { HandleDrag(eventData); }
  void OnEndDrag(engine::PointerEventData& eventData) override { HandleDragEnd(eventData); }
  virtual void HandleDrag(engine::PointerEventData& eventData);
  virtual void HandleDragEnd(engine::PointerEventData& eventData);

  void SetAndClampNowPageIndex(int page, bool withoutTween = false);
  void PageStep(int step, bool withoutTween) { SetAndClampNowPageIndex(nowPage() + step, withoutTween); }
  void PageStep(int step) { PageStep(step, false); }
  void FixToPagePosition();
  void SetMaxPage(int totalCount, int countPerPage);
  void SetMaxPage(int totalCount) { SetMaxPage(totalCount, pageElementCount); }
  void CheckAndSetMaxPage();
  int GetElementPageIndex(int elementIndex) const;
  float PageValue(int page) const { return pageOffset * static_cast<float>(page); }
  float NowPageValue() const { return PageValue(_nowPage); }
  int GetPageOffset(float distance) const;
  float GetMoveOffset();
  static float GetNearstTargetValue(float, float target) { return target; }
  static float GetValue(const engine::Vector2& position, engine::ScrollRect* view);
  static void SetValue(engine::Vector2& position, engine::ScrollRect* view, float value);
  void TriggerPageChangeEvent() { pageChangeEvent.Invoke(); }

 private:
  // Entries per page as counted: a page holds at least one.
  int PerPage() const { return pageElementCount < 1 ? 1 : pageElementCount; }
  float AbsolutePosition();
  void WriteAbsolutePosition(float value);
};

}  // namespace Vorbel
