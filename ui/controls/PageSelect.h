#pragma once
// The page model of paged lists: a current page, a page count, optional wrap-around, two step buttons whose
// interactable state follows the page, and a change event. It moves nothing itself; subclasses do.
#include "engine/object/AuthoredEvent.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"

class PageSelect : public engine::Behaviour {
  ENGINE_TYPE(PageSelect, engine::Behaviour)
 public:
  using EndDragChangeEvent = engine::AuthoredEvent<int>;
  static void Reflect(engine::TypeInfo& t);

  engine::AuthoredEvent<> pageChangeEvent;
  EndDragChangeEvent pageEndDragEvnet;
  engine::Ref<engine::Button> leftButton;
  engine::Ref<engine::Button> rightButton;
  int lastChangeDirection = 0;
  // Below 1 counts as 1, so no count per page divides by zero.
  int elementsCountPerPage = 1;
  int _nowPage = 0;
  int _maxPage = 5;
  bool loop = false;

  int nowPage() const { return _nowPage; }
  // Unclamped; an unchanged page does nothing.
  void SetNowPage(int value);
  int maxPage() const { return _maxPage; }
  void SetMaxPage(int value);
  void SetMaxPage(int _totalCount, int countPerPage);
  void SetMaxPageForCount(int _totalCount) { SetMaxPage(_totalCount, elementsCountPerPage); }
  int GetElementPageIndex(int elementIndex) const;
  bool IsFirstPage() const { return _nowPage == 0; }
  bool IsLastPage() const { return _nowPage == _maxPage - 1; }
  bool IsPrePageActionAble() const { return loop || _nowPage != 0; }
  bool IsNextPageActionAble() const { return loop || _nowPage != _maxPage - 1; }

  virtual void PageStep(int step) { SetAndClampNowPageIndex(_nowPage + step); }
  virtual void PageStep(int step, bool withoutTween) { SetAndClampNowPageIndex(_nowPage + step, withoutTween); }
  virtual void SetAndClampNowPageIndex(int pageIndex) { SetAndClampNowPageIndex(pageIndex, false); }
  virtual void SetAndClampNowPageIndex(int pageIndex, bool withoutTween);
  virtual void FixToPagePosition() {}
  void TriggerPageChangeEvent();
  void TriggerPageEndDragEvent();

 protected:
  static int PerPage(int count) { return count < 1 ? 1 : count; }
};
