#pragma once
// A running animation of a value over time, and the static entry points of the tweening library.
//
//   auto t = engine::TransformTween::LocalMove(transform, {0, 2, 0}, 0.5f);
//   t->SetEase(engine::Ease::OutExpo)->SetLoops(-1, engine::LoopType::Yoyo)->SetIgnoreTimeScale(true);
//   engine::Tween::DelayedCall(1.0f, [] { ... }, /*ignoreTimeScale=*/true)->SetId("DelayCounter");
//   engine::Tween::KillById("DelayCounter");
//
// Tweens are owned by the runtime's TweenManager and advanced once a frame after the delayed calls and routines.
// A tween with a target (every shortcut sets one) is dropped, without calling its setter or any of its callbacks,
// once the target is destroyed. Settings are meant to be made right after creation, before the first frame.
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"
#include "engine/object/Enum.h"
#include "engine/object/Ref.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenId.h"

namespace engine {

class Tween;
class Sequence;
template <class T>
class ValueTween;
using TweenPtr = std::shared_ptr<Tween>;
using SequencePtr = std::shared_ptr<Sequence>;

// How a tween with more than one loop repeats: from the start again, back and forth, or each loop going on from
// where the last one ended.
enum class LoopType : uint8_t { Restart = 0, Yoyo = 1, Incremental = 2 };
ENGINE_ENUM(LoopType, Restart, Yoyo, Incremental)

// The value kinds a getter/setter tween interpolates.
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, Vector2> || std::same_as<T, Vector3> ||
    std::same_as<T, Vector4> || std::same_as<T, Color>;

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // ---- creation ---------------------------------------------------------------------------------------------------
  // Tweens a value through a getter and a setter. The start value is read when the tween starts (after its delay).
  // Without a target (SetTarget) the tween lives until it ends or is killed: the getter and setter must then stay
  // valid on their own.
  template <TweenValue T>
  static std::shared_ptr<ValueTween<T>> To(std::type_identity_t<std::function<T()>> getter,
                                           std::type_identity_t<std::function<void(T)>> setter, T end, float duration);
  // The same with a target: the tween is dropped once `target` is destroyed, and can be killed through it.
  template <TweenValue T>
  static std::shared_ptr<ValueTween<T>> To(Object* target, std::type_identity_t<std::function<T()>> getter,
                                           std::type_identity_t<std::function<void(T)>> setter, T end, float duration);
  // Hands a tween of a kind built elsewhere (a subclass) to the manager; the shortcuts use it.
  static void RegisterBuilt(const TweenPtr& tween) {
    if (tween) tween->Register();
  }
  // An empty sequence, started at the next frame.
  static SequencePtr NewSequence();
  // Calls `callback` after `delay` seconds of game time, or of real time with ignoreTimeScale.
  static TweenPtr DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale);

  // ---- control of many --------------------------------------------------------------------------------------------
  // Each returns how many tweens it acted on. With `complete` the tweens jump to their end and call their
  // completion first. Tweens nested in a sequence are reached through their sequence only.
  static int Kill(const Object* target, bool complete = false);
  static int KillById(const TweenId& id, bool complete = false);
  static int KillAll(bool complete = false);
  // Tweens whose target is an asset shared by pointer (a material): see SetAssetTarget.
  static int KillAsset(const void* asset, bool complete = false);
  static int CompleteTarget(const Object* target);
  static int CompleteById(const TweenId& id);
  static bool IsTweening(const Object* target);
  static bool IsTweeningById(const TweenId& id);
  // Running (not yet finished or killed) top-level tweens, delayed calls and sequences.
  static int ActiveCount();

  // ---- settings (chainable) -----------------------------------------------------------------------------------------
  TweenPtr SetEase(Ease ease);
  // The curve is read over its own key range (see Easing).
  TweenPtr SetEase(const AnimationCurve& curve);
  TweenPtr SetDelay(float seconds);
  // loops: the number of passes; -1 repeats without end; 0 counts as 1.
  TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
  // The end value is an offset added to the value at the start.
  TweenPtr SetRelative(bool relative = true);
  // Run on real (unscaled) time, so the tween plays while the time scale is 0.
  TweenPtr SetIgnoreTimeScale(bool ignore = true);
  TweenPtr SetId(TweenId id);
  TweenPtr SetTarget(Object* target);
  // A target that is not an engine object: the tween is dropped once the last owner lets go of it.
  TweenPtr SetAssetTarget(const std::shared_ptr<const void>& asset);
  // Called once when the tween ends on its own or is completed.
  TweenPtr OnComplete(std::function<void()> callback);
  // Called after every change of the value.
  TweenPtr OnUpdate(std::function<void()> callback);
  // Called once when the tween leaves the manager by completion or kill (not when its target died).
  TweenPtr OnKill(std::function<void()> callback);

  // ---- control of this one ------------------------------------------------------------------------------------------
  // Stops the tween where it stands (or, with `complete`, at its end after calling its completion).
  void Kill(bool complete = false);
  // Jumps to the end (endless loops: the end of the current loop), calls the completion, and ends.
  void Complete();
  // Tweens play from their creation; this is here so that code building a sequence and then playing it reads so.
  void Play() {}

  bool IsActive() const { return active_; }
  bool IsComplete() const { return completed_; }
  bool IgnoresTimeScale() const { return ignoreTimeScale_; }
  float Duration() const { return duration_; }  // of one loop
  float Delay() const { return delay_; }
  int Loops() const { return loops_; }
  LoopType GetLoopType() const { return loopType_; }
  // Seconds played since the start, without the delay.
  float Elapsed() const { return static_cast<float>(elapsed_); }
  int CompletedLoops() const;
  const TweenId& Id() const;
  bool HasTarget() const { return hasTarget_; }
  // The target, or null when it has none or it was destroyed.
  Object* Target() const { return target_.Get(); }
  bool TargetIs(const Object* target) const;

  // ---- for the manager and sequences --------------------------------------------------------------------------------
  // Advances by dt seconds of this tween's own clock; returns false once it has finished.
  bool Advance(float dt);
  // Seconds from the start to the end, with the delay and every loop (an endless tween counts one loop).
  float TotalDuration() const;
  // A tween nested in a sequence is driven by it; these place it at `time` seconds from its own start (delay
  // included), forwards or backwards.
  void SeekNested(float time);
  void RewindNested();
  bool TargetDied() const {
    if (hasTarget_ && !(checkedTarget_ = target_.Get())) return true;
    return hasAsset_ && AssetExpired();
  }
  bool AssetIs(const void* asset) const;
  bool IsNested() const { return nested_; }

 protected:
  Tween() = default;
  void SetDuration(float seconds);
  // For constructors, where the chainable setters cannot run yet.
  void UseEase(Ease ease) { ease_ = ease; }

  // Reads start values; runs once, when the delay is over (or when completed before that).
  virtual void Startup() {}
  // Sets the value for `localTime` seconds into a loop, measured forwards (a backward yoyo pass already mirrored),
  // in loop number `loopIndex` (from 0). `wrapped`: a loop boundary was crossed since the last call.
  virtual void Render(float localTime, int loopIndex, bool wrapped) = 0;
  // The eased fraction of a loop at localTime.
  float EasedFraction(float localTime) const;
  // Incremental loops shift by the change once per loop before this one.
  int IncrementCount(int loopIndex) const { return loopType_ == LoopType::Incremental ? loopIndex : 0; }
  bool IsRelative() const { return relative_; }
  // The target as the last TargetDied() found it. Every way to Startup and Render checks the target first, with
  // nothing in between that could destroy it, so a tween writing its own target need not resolve it again.
  Object* CheckedTarget() const { return checkedTarget_; }
  // True while Render is asked for the state before the first pass (a rewind).
  bool IsRenderingStart() const { return renderingStart_; }
  // Sequences drive their nested tweens; the manager drops finished and dead ones.
  friend class Sequence;
  friend class TweenManager;

 private:
  void Register();
  void EnsureStarted();
  // Renders the state at `elapsed_`; returns true when the last loop has ended.
  bool RenderElapsed();
  void FinishComplete();
  void Deactivate(bool callKill);
  // The value before the first pass, also for a tween of zero duration.
  void RenderAtStart();

  // Laid out so that what the per-frame pass reads shares the first cache line with the vtable pointer.
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = Ease::Unset;
  bool active_ : 1 = true;
  bool nested_ : 1 = false;
  bool hasTarget_ : 1 = false;
  bool hasAsset_ : 1 = false;
  bool started_ : 1 = false;
  bool ignoreTimeScale_ : 1 = false;
  bool hasCurve_ : 1 = false;
  bool hasOnUpdate_ : 1 = false;
  bool relative_ : 1 = false;
  bool renderingStart_ : 1 = false;
  bool completed_ : 1 = false;
  bool completionCalled_ : 1 = false;
  float duration_ = 0;
  Ref<Object> target_;
  mutable Object* checkedTarget_ = nullptr;
  double elapsed_ = 0;
  double loopStart_ = 0;  // elapsed_ at the start of loop lastLoop_
  int lastLoop_ = 0;
  int loops_ = 1;

  float delay_ = 0;
  float lastSeek_ = -2.0f;  // the last nested position (-1: before the start)
  double delayElapsed_ = 0;
  // What most tweens never use lives apart, so the running ones stay small for the per-frame pass.
  struct Extras {
    AnimationCurve curve;
    TweenId id;
    std::weak_ptr<const void> asset;
    std::function<void()> onComplete, onUpdate, onKill;
  };
  Extras& MakeExtras();
  bool AssetExpired() const;
  std::unique_ptr<Extras> extras_;
};

// ---- value tweens ---------------------------------------------------------------------------------------------------
template <class T>
class ValueTween final : public Tween {
 public:
  ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
      : setter_(std::move(setter)), end_(end), getter_(std::move(getter)) {
    SetDuration(duration);
  }
  const T& StartValue() const { return start_; }
  const T& EndValue() const { return end_; }

 protected:
  void Startup() override {
    start_ = getter_ ? getter_() : T{};
    if (IsRelative()) end_ = start_ + end_;
  }
  void Render(float localTime, int loopIndex, bool) override {
    if (!setter_) return;
    const T change = end_ - start_;
    const float f = EasedFraction(localTime) + static_cast<float>(IncrementCount(loopIndex));
    setter_(start_ + change * f);
  }

 private:
  std::function<void(T)> setter_;
  T start_{};
  T end_{};
  std::function<T()> getter_;  // read once, at the start
};

template <TweenValue T>
std::shared_ptr<ValueTween<T>> Tween::To(std::type_identity_t<std::function<T()>> getter,
                                         std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
  auto t = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
  t->Register();
  return t;
}

template <TweenValue T>
std::shared_ptr<ValueTween<T>> Tween::To(Object* target, std::type_identity_t<std::function<T()>> getter,
                                         std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
  auto t = To<T>(std::move(getter), std::move(setter), end, duration);
  t->SetTarget(target);
  return t;
}

}  // namespace engine
