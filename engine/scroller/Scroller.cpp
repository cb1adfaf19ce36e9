/*
 * Shows a long list with few cell objects by working out which indices cover the view and
 * recycling the others. ReloadData caches cell sizes and offsets, and ShowRange turns position_
 * into an index range and asks the data source to fill the cells missing from it. position_
 * mirrors the content's anchored position: Update writes it during a tween, and LateUpdate reads
 * it back after the scroll view has moved the content. A drag end leads through WaitForSnap to
 * Snap, which jumps with JumpToDataIndex and raises DragEndEvent from the jump's completion
 * callback.
 */
#include "engine/scroller/Scroller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Template.h"
#include "engine/scroller/ScrollerCellView.h"
#include "engine/scroller/ScrollerDataSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

// The data source is not among the fields, so a copied scroller needs its own SetDataSource call.
void Scroller::Reflect(TypeInfo& t) {
  t.Field("scrollRect", &Scroller::scrollRect);
  t.Field("scrollDirection", &Scroller::scrollDirection);
  t.Field("spacing", &Scroller::spacing);
  t.Field("paddingLeading", &Scroller::paddingLeading);
  t.Field("paddingTrailing", &Scroller::paddingTrailing);
  t.Field("snapping", &Scroller::snapping);
  t.Field("snapVelocityThreshold", &Scroller::snapVelocityThreshold);
  t.Field("snapWatchOffset", &Scroller::snapWatchOffset);
  t.Field("snapJumpToOffset", &Scroller::snapJumpToOffset);
  t.Field("snapCellCenterOffset", &Scroller::snapCellCenterOffset);
  t.Field("snapUseCellSpacing", &Scroller::snapUseCellSpacing);
  t.Field("snapTweenType", &Scroller::snapTweenType);
  t.Field("snapTweenTime", &Scroller::snapTweenTime);
  t.Field("centerNumber", &Scroller::centerNumber);
  t.Field("dataNumberMuti", &Scroller::dataNumberMuti);
  t.Field("DragEndEvent", &Scroller::DragEndEvent);
  t.Method("ReloadData", &Scroller::ReloadData);
  t.Method("RefreshActive", &Scroller::RefreshActive);
  t.Method("Snap", &Scroller::Snap);
  t.Method("OnDragEndIndex", &Scroller::OnDragEndIndex);
}

void Scroller::Awake() {
  if (!scrollRect) scrollRect = GetComponent<ScrollRect>();
}

ScrollRect* Scroller::View() const { return scrollRect.Get(); }

RectTransform* Scroller::Content() const {
  ScrollRect* view = View();
  return view != nullptr ? view->content.Get() : nullptr;
}

// A component of the wrong kind clears the source instead of keeping the former one. Sizes and
// offsets are not asked for again until ReloadData.
void Scroller::SetDataSource(Component* source) {
  if (source != nullptr && dynamic_cast<ScrollerDataSource*>(source) == nullptr) {
    Log::Error("Scroller: " + source->gameObject()->name() + " is not a scroller data source");
    source = nullptr;
  }
  source_ = source;
}

ScrollerDataSource* Scroller::Delegate() const { return dynamic_cast<ScrollerDataSource*>(source_.Get()); }

float Scroller::ViewSize() const {
  ScrollRect* view = View();
  RectTransform* rect = view != nullptr ? view->viewRect() : nullptr;
  if (rect == nullptr) return 0;
  return Vertical() ? rect->rect().height : rect->rect().width;
}

// The last offset already contains the spacing between cells, and none follows the last cell.
// Three cells of 50 with spacing 10 and padding 5 at both ends have offsets 0, 60, 120 and give 5
// + 120 + 50 + 5 = 180.
float Scroller::ContentSize() const {
  if (sizes_.empty()) return paddingLeading + paddingTrailing;
  return paddingLeading + offsets_.back() + sizes_.back() + paddingTrailing;
}

float Scroller::ScrollSize() const { return std::max(0.0f, ContentSize() - ViewSize()); }

float Scroller::LinearVelocity() const {
  ScrollRect* view = View();
  if (view == nullptr) return 0;
  return Vertical() ? view->velocity().y : view->velocity().x;
}

// Scrolling forward moves vertical content up (y grows) but horizontal content left (x falls). The
// sign flip makes the position grow from the leading edge in both cases, and WriteContentPosition
// applies the same flip.
float Scroller::ReadContentPosition() const {
  RectTransform* content = Content();
  if (content == nullptr) return position_;
  return Vertical() ? content->anchoredPosition().y : -content->anchoredPosition().x;
}

void Scroller::WriteContentPosition(float position) {
  RectTransform* content = Content();
  if (content == nullptr) return;
  Vector2 p = content->anchoredPosition();
  (Vertical() ? p.y : p.x) = Vertical() ? position : -position;
  content->SetAnchoredPosition(p);
}

void Scroller::LayOutContent() {
  RectTransform* content = Content();
  if (content == nullptr) return;
  // The content hangs from the leading edge of the view and is as long as all cells together.
  if (Vertical()) {
    // Stretched across the view and pinned to its top. With the pivot on the top edge, a new
    // length extends downward and an anchored y of 0 means scroll position 0.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, ContentSize());
  } else {
    content->SetAnchorMin({0, 0});
    content->SetAnchorMax({0, 1});
    content->SetPivot({0, 0.5f});
    content->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, ContentSize());
  }
}

void Scroller::ReloadData(float scrollPositionFactor) {
  ScrollerDataSource* source = Delegate();
  // The old cells go to the pool before new ones are requested, so ShowRange below can reuse them.
  // The loop walks a copy, so a change to active_ during it cannot break the iteration.
  for (auto& cell : std::vector(active_)) Recycle(cell.Get());
  active_.clear();
  firstShown_ = 0, lastShown_ = -1;
  sizes_.clear();
  offsets_.clear();
  const int count = source != nullptr ? std::max(0, source->GetNumberOfCells(*this)) : 0;
  sizes_.reserve(count);
  offsets_.reserve(count);
  float at = 0;
  // Offsets leave out the leading padding, which is added wherever they are used. Sizes 50 and 30
  // with spacing 10 give offsets 0 and 60. A negative size counts as 0.
  for (int i = 0; i < count; ++i) {
    const float size = std::max(0.0f, source->GetCellViewSize(*this, i));
    offsets_.push_back(at);
    sizes_.push_back(size);
    at += size + spacing;
  }
  LayOutContent();
  // The factor applies to the scrollable distance, not the content length: content of 1000 in a
  // view of 300 at 0.5 starts at 350.
  position_ = std::clamp(scrollPositionFactor, 0.0f, 1.0f) * ScrollSize();
  WriteContentPosition(position_);
  ShowRange(true);
}

void Scroller::RefreshActive() {
  position_ = ReadContentPosition();
  ShowRange(true);
}

void Scroller::SetScrollPosition(float position) {
  position_ = std::clamp(position, 0.0f, ScrollSize());
  WriteContentPosition(position_);
  ShowRange(false);
}

// With beforeSpacing the result is the cell's own start, otherwise the start of the gap ahead of
// it; the first cell has no such gap. For padding 5, spacing 10 and offsets 0 and 60, index 1
// gives 65 or 55.
float Scroller::GetScrollPositionForCellIndex(int cellIndex, bool beforeSpacing) const {
  if (sizes_.empty()) return 0;
  cellIndex = std::clamp(cellIndex, 0, NumberOfCells() - 1);
  float p = paddingLeading + offsets_[cellIndex];
  if (!beforeSpacing && cellIndex > 0) p -= spacing;
  return p;
}

int Scroller::GetCellIndexAtPosition(float position) const {
  if (sizes_.empty()) return -1;
  // The last cell starting at or before the position (spacing belongs to the cell before it).
  const float local = position - paddingLeading;
  // The binary search needs ascending offsets. For offsets 0, 60, 120, a local position of 59
  // finds cell 0 and 60 finds cell 1. Positions inside the leading padding or below zero fall to
  // cell 0, those past the end to the last cell.
  const auto it = std::upper_bound(offsets_.begin(), offsets_.end(), local);
  return std::max(0, static_cast<int>(it - offsets_.begin()) - 1);
}

ScrollerCellView* Scroller::GetCellViewAtDataIndex(int dataIndex) const {
  for (const auto& cell : active_) {
    if (cell && cell->dataIndex == dataIndex) return cell.Get();
  }
  return nullptr;
}

int Scroller::PooledCellCount() const {
  int count = static_cast<int>(std::count_if(active_.begin(), active_.end(), [](auto& c) { return bool(c); }));
  for (const auto& [id, cells] : recycled_) {
    count += static_cast<int>(std::count_if(cells.begin(), cells.end(), [](auto& c) { return bool(c); }));
  }
  return count;
}

// Meant to be called by the data source while ShowRange asks it for a cell. The pool is chosen by
// the template's identifier, or by its object name when that is empty.
ScrollerCellView* Scroller::GetCellView(ScrollerCellView* cellTemplate) {
  if (cellTemplate == nullptr) return nullptr;
  const std::string id =
      cellTemplate->cellIdentifier.empty() ? cellTemplate->gameObject()->name() : cellTemplate->cellIdentifier;
  auto& pool = recycled_[id];
  while (!pool.empty()) {
    Ref<ScrollerCellView> cell = pool.back();
    pool.pop_back();
    // Cells destroyed while waiting in the pool are dropped here.
    if (cell) {
      cell->gameObject()->SetActive(true);
      return cell.Get();
    }
  }
  RectTransform* content = Content();
  GameObject* copy = Instantiate(cellTemplate->gameObject(), content, false);
  auto* cell = copy != nullptr ? copy->GetComponent<ScrollerCellView>() : nullptr;
  if (cell == nullptr) return nullptr;
  // The copy's object name ends in "(Clone)", so the pool key is stored on the cell for Recycle to
  // find the same pool again.
  cell->cellIdentifier = id;
  copy->SetActive(true);
  return cell;
}

// Leaves active_ untouched; callers clear or rebuild that list themselves.
void Scroller::Recycle(ScrollerCellView* cell) {
  if (cell == nullptr) return;
  cell->active = false;
  cell->gameObject()->SetActive(false);
  recycled_[cell->cellIdentifier].push_back(cell);
}

// Expects position_ to be current. Without a source or cells the range stays 0 to -1, which is
// empty, so the shown cells are recycled.
void Scroller::ShowRange(bool force) {
  ScrollerDataSource* source = Delegate();
  int first = 0, last = -1;
  if (source != nullptr && !sizes_.empty()) {
    first = GetCellIndexAtPosition(position_);
    last = GetCellIndexAtPosition(position_ + ViewSize());
  }
  // Most scrolling ends here. With cells of 50, spacing 10, no padding and a view of 120,
  // positions 0 and 30 both cover cells 0 to 2.
  if (!force && first == firstShown_ && last == lastShown_) return;
  // Keep cells that stay in view (unless everything is rebuilt); recycle the rest.
  std::vector<Ref<ScrollerCellView>> kept;
  for (auto& ref : active_) {
    ScrollerCellView* cell = ref.Get();
    if (cell == nullptr) continue;
    if (!force && cell->cellIndex >= first && cell->cellIndex <= last) {
      kept.push_back(ref);
    } else {
      Recycle(cell);
    }
  }
  active_.clear();
  firstShown_ = first, lastShown_ = last;
  std::size_t k = 0;
  // active_ is built in index order and kept preserves it, so one cursor is enough to merge kept
  // and new cells.
  for (int i = first; i <= last; ++i) {
    if (k < kept.size() && kept[k]->cellIndex == i) {
      active_.push_back(kept[k++]);
      continue;
    }
    ScrollerCellView* cell = source->GetCellView(*this, i, i);
    if (cell == nullptr) continue;
    // Set after the data source returns, so inside its GetCellView a reused cell still carries its
    // former indices; the arguments are what counts there.
    cell->cellIndex = i;
    cell->dataIndex = i;
    cell->active = true;
    cell->parentScroller = this;
    auto* rect = cell->gameObject()->GetComponent<RectTransform>();
    if (rect != nullptr) {
      if (rect->parent() != Content()) rect->SetParent(Content(), false);
      const float start = paddingLeading + offsets_[i];
      if (Vertical()) {
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({1, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, sizes_[i]);
        rect->SetAnchoredPosition({0, -start});
      } else {
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 1});
        rect->SetPivot({0, 0.5f});
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, sizes_[i]);
        rect->SetAnchoredPosition({start, 0});
      }
    }
    active_.push_back(cell);
  }
}

void Scroller::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing, Ease tweenType,
                               float tweenTime, std::function<void()> jumpComplete) {
  float target = 0;
  if (!sizes_.empty()) {
    const int index = std::clamp(dataIndex, 0, NumberOfCells() - 1);
    const float cellSize = sizes_[index] + (useSpacing ? spacing : 0);
    const float cellStart = GetScrollPositionForCellIndex(index, !useSpacing);
    // With cells of 50, spacing 10, no padding, a view of 200 and both offsets 0.5, index 3 with
    // spacing gives 170 + 30 - 100 = 100; without spacing it gives 180 + 25 - 100 = 105.
    target = cellStart + cellOffset * cellSize - scrollerOffset * ViewSize();
  }
  // Near either end of the list the cell may therefore stop short of the requested point.
  target = std::clamp(target, 0.0f, ScrollSize());
  if (ScrollRect* view = View()) view->StopMovement();
  // Replaces the callback of a jump still under way, which then does not run.
  tweenDone_ = std::move(jumpComplete);
  if (tweenTime <= 0) {
    tweening_ = false;
    SetScrollPosition(target);
    FinishTween();
    return;
  }
  tweening_ = true;
  tweenFrom_ = ReadContentPosition();
  tweenTo_ = target;
  tweenTime_ = tweenTime;
  tweenElapsed_ = 0;
  tweenEase_ = tweenType;
}

// The callback is moved out and the flag cleared first, so the callback can start another jump
// without its state being overwritten here.
void Scroller::FinishTween() {
  tweening_ = false;
  if (auto done = std::move(tweenDone_)) done();
}

void Scroller::Snap() {
  if (sizes_.empty()) return;
  position_ = ReadContentPosition();
  const float watch = position_ + ViewSize() * std::clamp(snapWatchOffset, 0.0f, 1.0f);
  const int snapped = GetCellIndexAtPosition(watch);
  // Set before the jump, because with a tween time of 0 the callback runs inside the call and
  // clears it.
  snapJumping_ = true;
  Ref<Scroller> self = this;
  JumpToDataIndex(snapped, snapJumpToOffset, snapCellCenterOffset, snapUseCellSpacing, snapTweenType, snapTweenTime,
                  [self, snapped] {
                    Scroller* scroller = self.Get();
                    if (scroller == nullptr) return;
                    scroller->snapJumping_ = false;
                    const int items = scroller->NumberOfCells() / std::max(1, scroller->dataNumberMuti);
                    if (items > 0) {
                      // The double modulo keeps the index in range for negative sums. With 10
                      // items, cell 29 and centerNumber 2 give 1, while cell 0 and centerNumber -1
                      // give 9.
                      scroller->DragEndEvent.Invoke(((snapped + scroller->centerNumber) % items + items) % items);
                    }
                  });
}

void Scroller::OnDragEndIndex(int index) {
  if (DragEndEvent.ListenerCount() > 0 || !DragEndEvent.Calls().empty()) DragEndEvent.Invoke(index);
}

void Scroller::OnBeginDrag(PointerEventData&) {
  // A drag takes the list over from a running jump.
  tweening_ = false;
  // Dropping the callback means an interrupted snap raises no event. The callback would also have
  // cleared snapJumping_, so that is done by hand below; otherwise OnEndDrag would start no
  // further snap.
  tweenDone_ = nullptr;
  snapJumping_ = false;
}

Routine Scroller::WaitForSnap() {
  co_await Until{[this] { return std::fabs(LinearVelocity()) <= snapVelocityThreshold; }};
  hasSnapWait_ = false;
  Snap();
}

void Scroller::OnEndDrag(PointerEventData&) {
  if (!snapping || snapJumping_) return;
  // One drag end, one snap: a wait left from an earlier drag end is replaced.
  if (hasSnapWait_) StopCoroutine(snapWait_);
  // Set before the start: should the routine reach its end inside StartCoroutine, it clears the
  // flag, and setting it afterwards would leave it wrongly true.
  hasSnapWait_ = true;
  snapWait_ = StartCoroutine(WaitForSnap());
}

void Scroller::Update() {
  if (!tweening_) return;
  tweenElapsed_ += Time::unscaledDeltaTime();
  // tweenTime_ is above zero here, since JumpToDataIndex handles other values without a tween. At
  // 0.05 of 0.2 seconds t is 0.25.
  const float t = std::min(1.0f, tweenElapsed_ / tweenTime_);
  const float p = tweenFrom_ + (tweenTo_ - tweenFrom_) * Easing::Evaluate(tweenEase_, t);
  // The clamp also holds back easing curves that run past their end value.
  position_ = std::clamp(p, 0.0f, ScrollSize());
  WriteContentPosition(position_);
  ShowRange(false);
  // Comes last, so the completion callback finds the cells of the final position in place.
  if (t >= 1) FinishTween();
}

void Scroller::LateUpdate() {
  // The scroll view moves the content by dragging and inertia; follow it.
  const float p = ReadContentPosition();
  // After a tween step both values normally agree and nothing happens. The position is taken over
  // unclamped; one below zero still maps to the first cell.
  if (p != position_) {
    position_ = p;
    ShowRange(false);
  }
}

}  // namespace engine
