/*
 * Keeps a tween's clock and turns it into calls to the subclass's Render. Advance uses up the
 * delay, lets Startup read the start values once, then renders a position inside the current loop;
 * the last loop leads to FinishComplete and Deactivate, which run the completion and kill
 * callbacks. User code may end the tween along the way, so Advance and Complete check active_
 * again as they go. Nested tweens are placed by SeekNested and RewindNested instead. The static
 * functions pick tweens out of the current manager and find none without one.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

// Durations and delays that are negative or not numbers count as 0, so a bad authored value cannot stall or
// poison a tween.
float Sanitize(float seconds) { return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f; }

// A callback that ends or replaces the tween must not destroy the function while it runs.
void Call(const std::function<void()>& fn) {
  if (!fn) return;
  std::function<void()> copy = fn;
  copy();
}

}  // namespace

// ---- creation -------------------------------------------------------------------------------------------------------

void Tween::Register() {
  TweenManager* manager = TweenManager::Current();
  if (!manager) {
    active_ = false;  // no runtime: nothing would ever advance it
    return;
  }
  // shared_from_this() needs a shared_ptr to own the tween already, so this cannot be called from
  // a constructor.
  manager->Add(shared_from_this());
}

SequencePtr Tween::NewSequence() {
  // Sequence's constructor is protected; Tween is its friend but std::make_shared is not.
  auto s = std::shared_ptr<Sequence>(new Sequence());
  s->Register();
  return s;
}

namespace {
// Has no value to set: its duration is the wait, and the callback runs as its completion.
class DelayedCallTween final : public Tween {
 public:
  explicit DelayedCallTween(float delay) { SetDuration(delay); }

 protected:
  void Render(float, int, bool) override {}
};
}  // namespace

// Since the callback is a completion, a plain kill cancels it, while a kill with `complete` runs
// it early.
TweenPtr Tween::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
  auto t = std::make_shared<DelayedCallTween>(delay);
  t->Register();
  t->SetEase(Ease::Linear);
  t->SetIgnoreTimeScale(ignoreTimeScale);
  t->OnComplete(std::move(callback));
  return t;
}

// ---- control of many ------------------------------------------------------------------------------------------------

int Tween::Kill(const Object* target, bool complete) {
  TweenManager* m = TweenManager::Current();
  if (!m || !target) return 0;
  return m->ForEachMatching([target](const Tween& t) { return t.TargetIs(target); },
                            [complete](Tween& t) { t.Kill(complete); });
}

int Tween::KillById(const TweenId& id, bool complete) {
  TweenManager* m = TweenManager::Current();
  if (!m || !id.IsSet()) return 0;
  return m->ForEachMatching([&id](const Tween& t) { return t.Id() == id; }, [complete](Tween& t) { t.Kill(complete); });
}

int Tween::KillAll(bool complete) {
  TweenManager* m = TweenManager::Current();
  if (!m) return 0;
  return m->ForEachMatching([](const Tween&) { return true; }, [complete](Tween& t) { t.Kill(complete); });
}

int Tween::KillAsset(const void* asset, bool complete) {
  TweenManager* m = TweenManager::Current();
  if (!m || !asset) return 0;
  return m->ForEachMatching([asset](const Tween& t) { return t.AssetIs(asset); },
                            [complete](Tween& t) { t.Kill(complete); });
}

int Tween::CompleteTarget(const Object* target) {
  TweenManager* m = TweenManager::Current();
  if (!m || !target) return 0;
  return m->ForEachMatching([target](const Tween& t) { return t.TargetIs(target); }, [](Tween& t) { t.Complete(); });
}

int Tween::CompleteById(const TweenId& id) {
  TweenManager* m = TweenManager::Current();
  if (!m || !id.IsSet()) return 0;
  return m->ForEachMatching([&id](const Tween& t) { return t.Id() == id; }, [](Tween& t) { t.Complete(); });
}

bool Tween::IsTweening(const Object* target) {
  TweenManager* m = TweenManager::Current();
  if (!m || !target) return false;
  return m->ForEachMatching([target](const Tween& t) { return t.TargetIs(target); }, [](Tween&) {}) > 0;
}

bool Tween::IsTweeningById(const TweenId& id) {
  TweenManager* m = TweenManager::Current();
  if (!m || !id.IsSet()) return false;
  return m->ForEachMatching([&id](const Tween& t) { return t.Id() == id; }, [](Tween&) {}) > 0;
}

int Tween::ActiveCount() {
  TweenManager* m = TweenManager::Current();
  return m ? m->ActiveCount() : 0;
}

// ---- settings -------------------------------------------------------------------------------------------------------

TweenPtr Tween::SetEase(Ease ease) {
  ease_ = ease;
  hasCurve_ = false;
  return shared_from_this();
}

TweenPtr Tween::SetEase(const AnimationCurve& curve) {
  MakeExtras().curve = curve;
  hasCurve_ = true;
  return shared_from_this();
}

TweenPtr Tween::SetDelay(float seconds) {
  delay_ = Sanitize(seconds);
  return shared_from_this();
}

TweenPtr Tween::SetLoops(int loops, LoopType type) {
  loops_ = loops < 0 ? -1 : std::max(loops, 1);
  loopType_ = type;
  return shared_from_this();
}

TweenPtr Tween::SetRelative(bool relative) {
  relative_ = relative;
  return shared_from_this();
}

TweenPtr Tween::SetIgnoreTimeScale(bool ignore) {
  ignoreTimeScale_ = ignore;
  return shared_from_this();
}

TweenPtr Tween::SetId(TweenId id) {
  MakeExtras().id = std::move(id);
  return shared_from_this();
}

TweenPtr Tween::SetTarget(Object* target) {
  // A missing target counts like a destroyed one: the tween does nothing.
  target_ = Ref<Object>(target);
  hasTarget_ = true;
  return shared_from_this();
}

TweenPtr Tween::SetAssetTarget(const std::shared_ptr<const void>& asset) {
  MakeExtras().asset = asset;
  hasAsset_ = true;
  return shared_from_this();
}

TweenPtr Tween::OnComplete(std::function<void()> callback) {
  MakeExtras().onComplete = std::move(callback);
  return shared_from_this();
}

TweenPtr Tween::OnUpdate(std::function<void()> callback) {
  // Lets the frame pass skip extras_ when there is no update callback; an empty function turns it
  // off again.
  hasOnUpdate_ = static_cast<bool>(callback);
  MakeExtras().onUpdate = std::move(callback);
  return shared_from_this();
}

TweenPtr Tween::OnKill(std::function<void()> callback) {
  MakeExtras().onKill = std::move(callback);
  return shared_from_this();
}

void Tween::SetDuration(float seconds) { duration_ = Sanitize(seconds); }

Tween::Extras& Tween::MakeExtras() {
  if (!extras_) extras_ = std::make_unique<Extras>();
  return *extras_;
}

const TweenId& Tween::Id() const {
  static const TweenId none;
  return extras_ ? extras_->id : none;
}

bool Tween::AssetExpired() const { return !extras_ || extras_->asset.expired(); }

bool Tween::AssetIs(const void* asset) const {
  return hasAsset_ && asset && extras_ && extras_->asset.lock().get() == asset;
}

bool Tween::TargetIs(const Object* target) const { return hasTarget_ && target && target_.Get() == target; }

// ---- control of this one --------------------------------------------------------------------------------------------

void Tween::Kill(bool complete) {
  // A nested tween belongs to its sequence's timeline, so it cannot be ended alone. A dead target
  // ends the tween with no callbacks at all.
  if (!active_ || nested_) return;
  if (TargetDied()) return Deactivate(false);
  if (complete) return Complete();
  Deactivate(true);
}

void Tween::Complete() {
  if (!active_ || nested_) return;
  if (TargetDied()) return Deactivate(false);
  EnsureStarted();
  if (!active_) return;
  delayElapsed_ = delay_;
  if (loops_ < 0 && duration_ > 0) {
    // Endless: the end of the loop it is in.
    elapsed_ = (std::floor(elapsed_ / duration_) + 1) * duration_;
    const int k = static_cast<int>(elapsed_ / duration_) - 1;
    const bool wrapped = k != lastLoop_;
    lastLoop_ = k;
    loopStart_ = static_cast<double>(duration_) * k;
    const bool backwards = loopType_ == LoopType::Yoyo && k % 2 == 1;
    Render(backwards ? 0.0f : duration_, k, wrapped);
  } else {
    elapsed_ = static_cast<double>(duration_) * std::max(loops_, 1);
    RenderElapsed();
  }
  if (!active_) return;
  if (hasOnUpdate_) Call(extras_->onUpdate);
  if (active_) FinishComplete();
}

int Tween::CompletedLoops() const {
  // A zero duration cannot be divided by, so all its loops count at once on completion.
  if (duration_ <= 0) return completed_ ? std::max(loops_, 1) : 0;
  const int k = static_cast<int>(elapsed_ / duration_);
  return loops_ < 0 ? k : std::min(k, loops_);
}

float Tween::TotalDuration() const { return delay_ + duration_ * static_cast<float>(std::max(loops_, 1)); }

// ---- advancing ------------------------------------------------------------------------------------------------------

void Tween::EnsureStarted() {
  if (started_) return;
  // Set first, so code run from Startup that gets back here does not start the tween twice.
  started_ = true;
  Startup();
}

float Tween::EasedFraction(float localTime) const {
  // A zero-duration tween otherwise counts as fully played (t = 1), so a rewind needs this to show
  // the start value.
  if (renderingStart_) return 0;
  const float t = duration_ > 0 ? localTime / duration_ : 1.0f;
  if (hasCurve_) return Easing::Evaluate(extras_->curve, t);
  return Easing::Evaluate(ease_, t);
}

bool Tween::Advance(float dt) {
  if (!active_) return false;
  if (!(dt > 0)) dt = 0;  // negative or not a number
  if (!started_) {
    if (delayElapsed_ < delay_) {
      delayElapsed_ += dt;
      if (delayElapsed_ < delay_) return true;
      // Time beyond the delay is played, not lost: delay 0.5, 0.4 waited and dt 0.25 leave 0.15
      // for the first loop.
      dt = static_cast<float>(delayElapsed_ - delay_);
      delayElapsed_ = delay_;
    }
    EnsureStarted();
    if (!active_) return false;
  }
  elapsed_ += dt;
  bool done = false;
  const double local = elapsed_ - loopStart_;
  if (duration_ > 0 && local >= 0 && local < duration_) {
    // Still inside the loop of the last frame: no need to work out which loop this is.
    float localTime = static_cast<float>(local);
    if (loopType_ == LoopType::Yoyo && lastLoop_ % 2 == 1) localTime = duration_ - localTime;
    Render(localTime, lastLoop_, false);
  } else {
    done = RenderElapsed();
  }
  if (!active_) return false;
  if (hasOnUpdate_) Call(extras_->onUpdate);
  if (!active_) return false;
  if (done) FinishComplete();
  return active_;
}

// Finds the loop that elapsed_ falls in and renders it from scratch, refreshing lastLoop_ and
// loopStart_ for Advance's shortcut. With duration 2 and 3 loops, elapsed 5 gives k = 2 and local
// 1; elapsed 7 is cut to 6 and renders the end of loop 2 rather than the start of a loop 3.
bool Tween::RenderElapsed() {
  const double d = duration_;
  const int loops = std::max(loops_, 1);
  int k;
  double local;
  bool done = false;
  if (d <= 0) {
    // Nothing to play through (a zero duration also ends an endless tween): straight to the end.
    k = loops_ < 0 ? 0 : loops - 1;
    local = 0;
    done = true;
  } else if (loops_ >= 0 && elapsed_ >= d * loops) {
    elapsed_ = d * loops;
    k = loops - 1;
    local = d;
    done = true;
  } else {
    k = static_cast<int>(std::floor(elapsed_ / d));
    if (loops_ >= 0) k = std::min(k, loops - 1);
    local = elapsed_ - d * k;
  }
  const bool wrapped = k != lastLoop_;
  lastLoop_ = k;
  loopStart_ = d * k;
  float localTime = static_cast<float>(std::clamp(local, 0.0, d));
  // The odd passes run backwards: 0.5 into a pass of 2 renders 1.5, and an even number of loops
  // ends at 0.
  if (d > 0 && loopType_ == LoopType::Yoyo && k % 2 == 1) localTime = static_cast<float>(d) - localTime;
  Render(localTime, k, wrapped);
  return done;
}

void Tween::FinishComplete() {
  completed_ = true;
  if (!completionCalled_) {
    completionCalled_ = true;
    if (extras_) Call(extras_->onComplete);
  }
  // The completion may have killed the tween, in which case its kill callback has already run.
  if (!nested_ && active_) Deactivate(true);
}

void Tween::Deactivate(bool callKill) {
  if (!active_) return;
  // Cleared before the callback, so a Kill or Complete made inside it returns at once and onKill
  // runs only once.
  active_ = false;
  if (callKill && extras_) Call(extras_->onKill);
}

// ---- nested in a sequence
// ---------------------------------------------------------------------------------------------

void Tween::SeekNested(float time) {
  if (!active_ || TargetDied()) return;
  const float total = TotalDuration();
  const bool before = time < delay_;
  // Times before the delay all share the key -1 and times past the end the key `total`, so with a
  // total of 3 a seek to 5 and then 7 renders and calls back once. lastSeek_ starts at -2, which
  // no key equals, so the first seek gets through.
  const float key = before ? -1.0f : std::min(time, total);
  if (key == lastSeek_) return;
  lastSeek_ = key;
  if (before) {
    if (!started_) return;
    elapsed_ = 0;
    completed_ = false;
    RenderAtStart();
    if (hasOnUpdate_) Call(extras_->onUpdate);
    return;
  }
  EnsureStarted();
  elapsed_ = key - delay_;
  const bool done = RenderElapsed();
  if (hasOnUpdate_) Call(extras_->onUpdate);
  // Moving back and forth over the end calls the completion once per pass; RewindNested arms it
  // again.
  if (done && !completionCalled_) {
    completionCalled_ = true;
    completed_ = true;
    if (extras_) Call(extras_->onComplete);
  }
}

void Tween::RewindNested() {
  completionCalled_ = false;
  completed_ = false;
  if (!active_ || TargetDied() || !started_) return;
  elapsed_ = 0;
  // Same key as a seek into the delay, which then has nothing left to do.
  lastSeek_ = -1.0f;
  RenderAtStart();
}

// With renderingStart_ set, EasedFraction gives 0 whatever the ease or duration. The loop fields
// go back to loop 0 to agree with the elapsed_ of 0 its callers have set.
void Tween::RenderAtStart() {
  renderingStart_ = true;
  lastLoop_ = 0;
  loopStart_ = 0;
  Render(0.0f, 0, false);
  renderingStart_ = false;
}

}  // namespace engine
