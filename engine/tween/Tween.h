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
#include <functional>
#include <memory>
#include <optional>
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
enum class LoopType { Restart = 0, Yoyo = 1, Incremental = 2 };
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
                                           std::type_identity_t<std::function<void(T)>> setter, T end,
                                           float duration);
  // The same with a target: the tween is dropped once `target` is destroyed, and can be killed through it.
  template <TweenValue T>
  static std::shared_ptr<ValueTween<T>> To(Object* target, std::type_identity_t<std::function<T()>> getter,
                                           std::type_identity_t<std::function<void(T)>> setter, T end,
                                           float duration);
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
  void Pause();
  void Play();

  bool IsActive() const { return active_; }
  bool IsPlaying() const { return active_ && !paused_; }
  bool IsComplete() const { return completed_; }
  bool IgnoresTimeScale() const { return ignoreTimeScale_; }
  float Duration() const { return duration_; }  // of one loop
  float Delay() const { return delay_; }
  int Loops() const { return loops_; }
  LoopType GetLoopType() const { return loopType_; }
  // Seconds played since the start, without the delay.
  float Elapsed() const { return static_cast<float>(elapsed_); }
  int CompletedLoops() const;
  const TweenId& Id() const { return id_; }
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
  bool TargetDied() const { return (hasTarget_ && !target_.Get()) || (hasAsset_ && asset_.expired()); }
  bool AssetIs(const void* asset) const { return hasAsset_ && asset && asset_.lock().get() == asset; }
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
  // Sequences report the delay-free duration they computed.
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

  float duration_ = 0;
  float delay_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = Ease::Unset;
  std::optional<AnimationCurve> curve_;
  bool relative_ = false;
  bool ignoreTimeScale_ = false;
  TweenId id_;
  Ref<Object> target_;
  bool hasTarget_ = false;
  std::weak_ptr<const void> asset_;
  bool hasAsset_ = false;
  std::function<void()> onComplete_, onUpdate_, onKill_;

  double delayElapsed_ = 0;
  double elapsed_ = 0;
  int lastLoop_ = 0;
  bool active_ = true;
  bool paused_ = false;
  bool started_ = false;
  bool completed_ = false;
  bool completionCalled_ = false;
  bool nested_ = false;
  bool renderingStart_ = false;
  float lastSeek_ = -2.0f;  // the last nested position (-1: before the start)
};

// ---- value tweens ---------------------------------------------------------------------------------------------------
template <class T>
class ValueTween final : public Tween {
 public:
  ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {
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
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T start_{};
  T end_{};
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
