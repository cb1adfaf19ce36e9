/*
 * Plays tweens and callbacks placed on one timeline. The building calls work only before the
 * start: they place an item and stretch the duration to its end, and items may overlap. Render
 * then moves a playhead through MoveTo, which seeks the tweens and fires the callbacks passed
 * over, in the order they were added, or the reverse when going back, not sorted by time.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Negative, infinite and NaN times all become 0.
float NonNegative(float seconds) { return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f; }
}  // namespace

SequencePtr Sequence::Self() { return std::static_pointer_cast<Sequence>(shared_from_this()); }

// A refused tween leaves the timeline as it was and the call chain goes on. Refused are null, the
// sequence itself, and tweens that are inactive, already nested or already started.
bool Sequence::CanAdd(const TweenPtr& tween) const {
  if (started_) return false;
  if (!tween) return false;
  return tween.get() != this && tween->IsActive() && !tween->IsNested() && !tween->started_;
}

void Sequence::AddItem(Item item, float end) {
  if (item.tween) {
    Tween& t = *item.tween;
    t.nested_ = true;  // the manager lets go of it at its next pass
    if (t.loops_ < 0) t.loops_ = 1;
  }
  // Join starts here. After appending 2 s and then 1 s, a joined 3 s tween starts at 2 and the
  // duration grows from 3 to 5. Callbacks move this mark too.
  lastStart_ = item.start;
  items_.push_back(std::move(item));
  SetDuration(std::max(Duration(), end));
}

SequencePtr Sequence::Append(const TweenPtr& tween) {
  if (CanAdd(tween)) AddItem(Item{Duration(), tween, {}}, Duration() + tween->TotalDuration());
  return Self();
}

SequencePtr Sequence::Join(const TweenPtr& tween) {
  if (CanAdd(tween)) AddItem(Item{lastStart_, tween, {}}, lastStart_ + tween->TotalDuration());
  return Self();
}

SequencePtr Sequence::Insert(float atPosition, const TweenPtr& tween) {
  const float at = NonNegative(atPosition);
  if (CanAdd(tween)) AddItem(Item{at, tween, {}}, at + tween->TotalDuration());
  return Self();
}

SequencePtr Sequence::AppendInterval(float seconds) {
  // Adds no item, so a Join after an interval still lines up with the item before it.
  if (!started_) SetDuration(Duration() + NonNegative(seconds));
  return Self();
}

SequencePtr Sequence::AppendCallback(std::function<void()> callback) {
  if (!started_ && callback) AddItem(Item{Duration(), nullptr, std::move(callback)}, Duration());
  return Self();
}

SequencePtr Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
  const float at = NonNegative(atPosition);
  if (!started_ && callback) AddItem(Item{at, nullptr, std::move(callback)}, at);
  return Self();
}

void Sequence::Render(float localTime, int loopIndex, bool wrapped) {
  SequencePtr keep = Self();  // callbacks may kill the sequence and drop the last owner
  if (IsRenderingStart()) {
    // Rewound (a sequence nested in a restarting sequence): everything back to its start, nothing fired.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
      if (it->tween) it->tween->RewindNested();
    head_ = 0;
    fresh_ = true;
    lastLoopIndex_ = 0;
    return;
  }
  if (wrapped) {
    // Finish the pass that just ended, then turn round (yoyo) or start again from the beginning.
    const bool wasForward = GetLoopType() != LoopType::Yoyo || lastLoopIndex_ % 2 == 0;
    // A frame from 0.9 to 1.1 in a restarting 1 s sequence first moves to 1, so a callback at 0.95
    // still fires, and then plays on from 0 to 0.1. An odd yoyo pass ran backwards and finishes at
    // 0.
    MoveTo(wasForward ? Duration() : 0.0f);
    // A callback in that last stretch may have killed the sequence.
    if (!IsActive()) return;
    if (GetLoopType() != LoopType::Yoyo) {
      for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if (it->tween) it->tween->RewindNested();
      head_ = 0;
      fresh_ = true;
    }
  }
  lastLoopIndex_ = loopIndex;
  MoveTo(localTime);
}

void Sequence::MoveTo(float time) {
  const float from = head_;
  // A forward move excludes the old head and includes the new one, so a callback at 0.5 fires once
  // when one frame ends and the next begins there. On a fresh pass the old head counts too, or a
  // callback at 0 would be missed.
  const bool first = fresh_;
  fresh_ = false;
  head_ = time;
  if (time >= from) {
    for (size_t i = 0; i < items_.size() && IsActive(); ++i) {
      Item& item = items_[i];
      if (item.tween) {
        // A tween not yet reached stays unstarted, so it reads its start value only when its turn
        // comes.
        if (time >= item.start || item.tween->started_) item.tween->SeekNested(time - item.start);
      } else if ((first ? item.start >= from : item.start > from) && item.start <= time) {
        // Copied first, so the function stays alive whatever the call does to the items.
        std::function<void()> fn = item.callback;
        fn();
      }
    }
  } else {
    // Going back, the old head is excluded again: a callback at the very end, fired on arrival,
    // does not repeat at the yoyo turn.
    for (size_t i = items_.size(); i-- > 0 && IsActive();) {
      Item& item = items_[i];
      if (item.tween) {
        if (item.tween->started_) item.tween->SeekNested(time - item.start);
      } else if (item.start < from && item.start >= time) {
        std::function<void()> fn = item.callback;
        fn();
      }
    }
  }
}

}  // namespace engine
