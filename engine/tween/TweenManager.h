#pragma once
// Owns the running tweens of a runtime and advances them once a frame, after the delayed calls and routines:
// scaled tweens by Time::deltaTime(), the ones that ignore the time scale by Time::unscaledDeltaTime().
#include <functional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/runtime/RuntimeSystem.h"
#include "engine/tween/Tween.h"

namespace engine {

class Runtime;

class TweenManager final : public RuntimeSystem {
 public:
  explicit TweenManager(Runtime& runtime);
  ~TweenManager() override;

  // The current runtime's manager (made on first use); null without a runtime.
  static TweenManager* Current();

  void Add(TweenPtr tween);
  void AfterUpdate() override;

  // Applies `action` to every active top-level tween that `match` accepts; returns how many. Tweens whose target
  // died are dropped on the way without being counted.
  int ForEachMatching(const std::function<bool(const Tween&)>& match, const std::function<void(Tween&)>& action);
  int ActiveCount() const;

  // The random numbers of shakes: a generator of its own, seeded from the runtime's seed, so that shakes neither
  // take numbers from the game's generator nor vary from run to run.
  RandomGenerator& ShakeRandom() { return random_; }

 private:
  void Compact();
  std::vector<TweenPtr> tweens_;
  RandomGenerator random_;
};

}  // namespace engine
