#pragma once
// A recycling scroll list: a scroll view whose content holds only the cells in sight, however many data rows the
// data source has. Cells come from templates and are reused as they scroll out of view. After a drag the list can
// snap a cell to a fixed point of the view, and it reports the snapped item through DragEndEvent.
//
// Set up: a ScrollRect on the same object (or `scrollRect`) with its content; a component that implements
// ScrollerDataSource is given with SetDataSource; ReloadData builds the cells. Positions are distances from the
// leading edge (top or left) of the content, in the view's units.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/object/AuthoredEvent.h"
#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/Ref.h"
#include "engine/object/TypeInfo.h"
#include "engine/tween/Easing.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class RectTransform;
class ScrollRect;
class ScrollerCellView;
class ScrollerDataSource;

class Scroller : public Behaviour, public BeginDragHandler, public EndDragHandler {
  ENGINE_TYPE(Scroller, Behaviour)
 public:
  enum class ScrollDirection { Vertical = 0, Horizontal = 1 };
  ENGINE_NESTED_ENUM(ScrollDirection, Vertical, Horizontal)
  static void Reflect(TypeInfo& t);

  Ref<ScrollRect> scrollRect;  // none: the one on this object
  ScrollDirection scrollDirection = ScrollDirection::Vertical;
  float spacing = 0;
  float paddingLeading = 0, paddingTrailing = 0;

  bool snapping = false;
  float snapVelocityThreshold = 100;  // view units per second
  float snapWatchOffset = 0;          // 0..1 along the view: the point whose cell snaps
  float snapJumpToOffset = 0;         // 0..1 along the view: where the snapped cell goes
  float snapCellCenterOffset = 0;     // 0..1 along the cell: which point of it goes there
  bool snapUseCellSpacing = true;
  Ease snapTweenType = Ease::Linear;
  float snapTweenTime = 0.2f;  // real seconds; 0 jumps at once

  // Offset, in cells, of the centred cell from the snapped one; how many times the data source repeats its data.
  int centerNumber = 0;
  int dataNumberMuti = 1;
  // Raised by every completed snap (also one started by code), with the snapped item's index in the unrepeated
  // data: (snapped cell index + centerNumber) modulo (number of cells / dataNumberMuti).
  AuthoredEvent<int> DragEndEvent;

  // The data source must be a component that implements ScrollerDataSource (held weakly).
  void SetDataSource(Component* source);
  ScrollerDataSource* Delegate() const;

  // Asks the data source again for the cell count and sizes, then shows the cells at scrollPositionFactor (0 the
  // leading end, 1 the trailing end).
  void ReloadData(float scrollPositionFactor = 0);
  // Rebuilds the visible cells at the current position (the data source fills them again).
  void RefreshActive();
  // A recycled cell made from the same template, or a new copy of it under the content (shown, not yet placed).
  ScrollerCellView* GetCellView(ScrollerCellView* cellTemplate);

  // Moves the list so cell `dataIndex` sits at scrollerOffset (0..1 of the view) with its own point cellOffset
  // (0..1 of the cell); with a tween time > 0 it moves there over that many real seconds. jumpComplete runs once
  // it is there. An index out of range is clamped.
  void JumpToDataIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0, bool useSpacing = true,
                       Ease tweenType = Ease::Linear, float tweenTime = 0, std::function<void()> jumpComplete = {});
  // Snaps the cell under the watch point to the jump point, then raises DragEndEvent.
  void Snap();
  // Raises DragEndEvent with the given index when it has subscribers.
  void OnDragEndIndex(int index);

  int NumberOfCells() const { return static_cast<int>(sizes_.size()); }
  float ScrollPosition() const { return position_; }
  void SetScrollPosition(float position);
  float ScrollSize() const;  // how far the content can move
  float ViewSize() const;
  float ContentSize() const;
  float LinearVelocity() const;
  bool IsTweening() const { return tweening_; }
  bool IsSnapJumping() const { return snapJumping_; }
  // The start of a cell along the content, and the cell index at a content position.
  float GetScrollPositionForCellIndex(int cellIndex, bool beforeSpacing = true) const;
  int GetCellIndexAtPosition(float position) const;
  // The visible cells in the order of their positions.
  const std::vector<Ref<ScrollerCellView>>& activeCellViews() const { return active_; }
  ScrollerCellView* GetCellViewAtDataIndex(int dataIndex) const;
  // Cells alive in total (shown and waiting for reuse): bounded by the view, not by the data.
  int PooledCellCount() const;

  void OnBeginDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void Awake() override;
  void Update() override;
  void LateUpdate() override;

 private:
  ScrollRect* View() const;
  RectTransform* Content() const;
  bool Vertical() const { return scrollDirection == ScrollDirection::Vertical; }
  void LayOutContent();
  float ReadContentPosition() const;
  void WriteContentPosition(float position);
  void ShowRange(bool force);
  void Recycle(ScrollerCellView* cell);
  void FinishTween();
  Routine WaitForSnap();

  Ref<Component> source_;
  std::vector<float> sizes_;    // cell lengths
  std::vector<float> offsets_;  // cell starts (after the leading padding)
  float position_ = 0;
  int firstShown_ = 0, lastShown_ = -1;
  std::vector<Ref<ScrollerCellView>> active_;
  std::map<std::string, std::vector<Ref<ScrollerCellView>>> recycled_;

  bool tweening_ = false, snapJumping_ = false;
  float tweenFrom_ = 0, tweenTo_ = 0, tweenTime_ = 0, tweenElapsed_ = 0;
  Ease tweenEase_ = Ease::Linear;
  std::function<void()> tweenDone_;
  RoutineHandle snapWait_{};
  bool hasSnapWait_ = false;
};

}  // namespace engine
