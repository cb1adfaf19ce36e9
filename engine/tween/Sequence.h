#pragma once
// Tweens and callbacks laid out on one timeline and played as one tween: appended one after another, joined to
// start with the previous one, or inserted at a position. A nested tween keeps its own delay, ease and loops
// (an endless one plays once); it reads its start value when the sequence reaches it.
#include <functional>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence final : public Tween {
 public:
  // Each returns this sequence. Nothing is added once the sequence has started, nor a tween that is finished,
  // already in a sequence, or this sequence itself.
  SequencePtr Append(const TweenPtr& tween);
  // Starts together with the item added last.
  SequencePtr Join(const TweenPtr& tween);
  SequencePtr Insert(float atPosition, const TweenPtr& tween);
  SequencePtr AppendInterval(float seconds);
  SequencePtr AppendCallback(std::function<void()> callback);
  SequencePtr InsertCallback(float atPosition, std::function<void()> callback);

  int ItemCount() const { return static_cast<int>(items_.size()); }

 protected:
  friend class Tween;
  Sequence() = default;
  void Render(float localTime, int loopIndex, bool wrapped) override;

 private:
  struct Item {
    float start = 0;
    TweenPtr tween;                  // or
    std::function<void()> callback;  // fired when the play head crosses `start`
  };
  SequencePtr Self();
  bool CanAdd(const TweenPtr& tween) const;
  void AddItem(Item item, float end);
  // Moves the play head to `time`, running what lies between.
  void MoveTo(float time);

  std::vector<Item> items_;
  float lastStart_ = 0;
  float head_ = 0;
  bool fresh_ = true;  // nothing played in this pass yet: a callback at the pass's first instant still fires
  int lastLoopIndex_ = 0;
};

}  // namespace engine
