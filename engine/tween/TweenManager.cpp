#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace engine {

TweenManager::TweenManager(Runtime& runtime) : random_(runtime.Options().seed, 0x7477656e) {}

TweenManager::~TweenManager() = default;

TweenManager* TweenManager::Current() {
  Runtime* runtime = Runtime::TryCurrent();
  return runtime ? &runtime->System<TweenManager>() : nullptr;
}

void TweenManager::Add(TweenPtr tween) {
  if (tween) tweens_.push_back(std::move(tween));
}

void TweenManager::AfterUpdate() {
  const float scaled = Time::deltaTime();
  const float unscaled = Time::unscaledDeltaTime();
  // Tweens made during this pass (by callbacks) wait for the next frame.
  const size_t count = tweens_.size();
  bool anyGone = false;
  for (size_t i = 0; i < count; ++i) {
    // The list keeps every tween alive until Compact, so a plain pointer is safe even when callbacks add tweens
    // and the list moves.
    Tween* t = tweens_[i].get();
    if (!t->IsActive() || t->IsNested()) {
      anyGone = true;
      continue;
    }
    if (t->TargetDied()) {
      t->Deactivate(false);
      anyGone = true;
      continue;
    }
    if (!t->Advance(t->IgnoresTimeScale() ? unscaled : scaled)) anyGone = true;
  }
  // Tweens killed from outside the pass are found inactive at the next one.
  if (anyGone) Compact();
}

void TweenManager::Compact() {
  std::erase_if(tweens_, [](const TweenPtr& t) { return !t->IsActive() || t->IsNested(); });
}

int TweenManager::ForEachMatching(const std::function<bool(const Tween&)>& match,
                                  const std::function<void(Tween&)>& action) {
  // A snapshot: completing a tween runs callbacks that may start or kill others.
  const std::vector<TweenPtr> snapshot = tweens_;
  int n = 0;
  for (const TweenPtr& t : snapshot) {
    if (!t->IsActive() || t->IsNested()) continue;
    if (t->TargetDied()) {
      t->Deactivate(false);
      continue;
    }
    if (!match(*t)) continue;
    ++n;
    action(*t);
  }
  return n;
}

int TweenManager::ActiveCount() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const TweenPtr& t) {
    return t->IsActive() && !t->IsNested() && !t->TargetDied();
  }));
}

}  // namespace engine
