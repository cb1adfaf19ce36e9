/*
 * Keeps the current page in step with the page count and announces changes. Steps and new page
 * counts go through SetAndClampNowPageIndex, which wraps or clamps the index and hands it to
 * SetNowPage; that stores it, notes the direction and raises the change event. The noted direction
 * is what the end-drag event later passes on.
 */
#include "ui/controls/PageSelect.h"

#include "engine/object/GameObject.h"

#include <algorithm>

void PageSelect::Reflect(engine::TypeInfo& t) {
  t.Field("pageChangeEvent", &PageSelect::pageChangeEvent)
      .Field("pageEndDragEvnet", &PageSelect::pageEndDragEvnet)
      .Field("leftButton", &PageSelect::leftButton)
      .Field("rightButton", &PageSelect::rightButton)
      .Field("elementsCountPerPage", &PageSelect::elementsCountPerPage)
      .Field("_nowPage", &PageSelect::_nowPage)
      .Field("_maxPage", &PageSelect::_maxPage)
      .Field("loop", &PageSelect::loop);
  t.Method("PageStep", static_cast<void (PageSelect::*)(int)>(&PageSelect::PageStep))
      .Method("SetAndClampNowPageIndex", static_cast<void (PageSelect::*)(int)>(&PageSelect::SetAndClampNowPageIndex))
      .Method("FixToPagePosition", &PageSelect::FixToPagePosition)
      .Method("TriggerPageChangeEvent", &PageSelect::TriggerPageChangeEvent)
      .Method("TriggerPageEndDragEvent", &PageSelect::TriggerPageEndDragEvent);
}

void PageSelect::SetNowPage(int value) {
  if (value == _nowPage) return;
  const int old = _nowPage;
  _nowPage = value;
  // With 5 pages, going from 0 to 4 counts as a step back (-1), while 0 to 1 gives 1.
  lastChangeDirection = (value < old || (old == 0 && value == _maxPage - 1)) ? -1 : 1;
  TriggerPageChangeEvent();
}

void PageSelect::SetMaxPage(int value) {
  if (value == _maxPage) return;
  _maxPage = std::max(value, 1);
  SetAndClampNowPageIndex(_nowPage);
}

void PageSelect::SetMaxPage(int _totalCount, int countPerPage) {
  elementsCountPerPage = countPerPage;
  // Rounds up: 21 elements at 10 per page give 20 / 10 + 1 = 3 pages, 20 give 2, and an empty list
  // still ends up with 1.
  const int pages = (_totalCount - 1) / PerPage(countPerPage) + 1;
  if (pages != _maxPage) {
    _maxPage = std::max(pages, 1);
    SetAndClampNowPageIndex(_nowPage);
  }
}

int PageSelect::GetElementPageIndex(int elementIndex) const { return elementIndex / PerPage(elementsCountPerPage); }

void PageSelect::SetAndClampNowPageIndex(int pageIndex, bool withoutTween) {
  // With 5 pages, -1 wraps to 4 and 5 wraps to 0.
  if (loop) {
    while (pageIndex < 0 && _maxPage > 0) pageIndex += _maxPage;
    if (_maxPage != 0) pageIndex %= _maxPage;
  } else {
    pageIndex = std::clamp(pageIndex, 0, std::max(_maxPage - 1, 0));
  }
  SetNowPage(pageIndex);
  if (withoutTween) FixToPagePosition();
}

void PageSelect::TriggerPageChangeEvent() {
  pageChangeEvent.Invoke();
  // Set after the listeners have run, so if one of them changes the page, the buttons reflect that
  // later page.
  if (leftButton) leftButton->SetInteractable(IsPrePageActionAble());
  if (rightButton) rightButton->SetInteractable(IsNextPageActionAble());
}

void PageSelect::TriggerPageEndDragEvent() { pageEndDragEvnet.Invoke(lastChangeDirection); }
