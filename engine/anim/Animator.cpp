/*
 * Runs a state machine on time alone, then lets handlers pose limbs. Advance moves the clock of
 * the current state, and of the next one during a fade, and looks for a transition only when no
 * fade is running. Transitions and the cross-fade calls meet in StartFade, which either cuts to
 * the target or records it as the next state; Play jumps directly. Parameter values live apart
 * from their authored definitions and are created on first lookup. The IK pass comes last, so
 * handlers see the states already advanced.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/anim/AnimatorIKHandler.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"

namespace engine {

void Animator::Reflect(TypeInfo& t) {
  t.Field("states", &Animator::states);
  t.Field("parameters", &Animator::parameters);
  t.Field("anyStateTransitions", &Animator::anyStateTransitions);
  t.Field("defaultState", &Animator::defaultState);
  t.Field("speed", &Animator::speed);
  t.Field("ikPass", &Animator::ikPass);
  t.Field("ikBones", &Animator::ikBones);
  t.Method("SetTrigger", &Animator::SetTrigger);
  t.Method("ResetTrigger", &Animator::ResetTrigger);
}

void Animator::OnEnable() {
  if (Runtime* r = Runtime::TryCurrent()) r->System<AnimatorSystem>().Add(this);
}

void Animator::OnDisable() {
  if (Runtime* r = Runtime::TryCurrent()) r->System<AnimatorSystem>().Remove(this);
}

// Code that asks for a missing state or parameter usually does so every frame: one line is enough.
void Animator::WarnOnce(const char* kind, std::string_view name) const {
  // The kind is part of the key, so a state and a parameter sharing a name are each reported.
  std::string key = std::string(kind) + ":" + std::string(name);
  if (warned_.insert(key).second)
    Log::Warning("Animator: no " + std::string(kind) + " \"" + std::string(name) + "\"",
                 gameObject() ? gameObject()->name() : "");
}

// With duplicate names the first state wins; -1 means there is none.
int Animator::FindState(std::string_view name) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

// Picks the starting state on first use rather than on enable, so states filled in later still
// count. While the list is empty nothing is marked as started and the next call tries again. An
// unknown default name falls back to the first state.
void Animator::EnsureStarted() {
  if (started_ || states.empty()) return;
  started_ = true;
  const int d = defaultState.empty() ? 0 : FindState(defaultState);
  current_ = d >= 0 ? d : 0;
  time_ = 0;
}

// The pointer leads into values_, which a later lookup may grow and so move: use it before looking
// up another name. A value is seeded from its authored default once; editing that default
// afterwards doesn't change it.
Animator::Value* Animator::FindParameter(std::string_view name) const {
  for (auto& [n, v] : values_)
    if (n == name) return &v;
  // Parameters authored after the first use join on their first lookup.
  for (const AnimatorParameter& p : parameters)
    if (p.name == name) {
      values_.emplace_back(p.name, Value{p.type, std::isfinite(p.defaultValue) ? p.defaultValue : 0.0f});
      return &values_.back().second;
    }
  WarnOnce("parameter", name);
  return nullptr;
}

void Animator::SetFloat(std::string_view name, float value) {
  // The lookup comes first, so an unknown name is warned about even when the value is rejected; a
  // non-finite value keeps the old one.
  if (Value* v = FindParameter(name); v && std::isfinite(value)) v->value = value;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (Value* v = FindParameter(name)) v->value = static_cast<float>(value);
}
void Animator::SetBool(std::string_view name, bool value) {
  if (Value* v = FindParameter(name)) v->value = value ? 1.0f : 0.0f;
}
// A trigger is stored like a bool, as 1 or 0. What sets it apart is that TryTransition clears it
// when a transition uses it.
void Animator::SetTrigger(std::string_view name) { SetBool(name, true); }
void Animator::ResetTrigger(std::string_view name) { SetBool(name, false); }
float Animator::GetFloat(std::string_view name) const {
  const Value* v = FindParameter(name);
  return v ? v->value : 0.0f;
}
// Rounds to the nearest whole number, so a float parameter of 2.6 reads as 3.
int Animator::GetInteger(std::string_view name) const { return static_cast<int>(std::lround(GetFloat(name))); }
bool Animator::GetBool(std::string_view name) const { return GetFloat(name) != 0; }

// An index outside the list gives the empty info, whose name is blank. Time isn't wrapped for
// looping states: 3 s into a 2 s state reports 1.5.
AnimatorStateInfo Animator::InfoOf(int state, double time) const {
  AnimatorStateInfo info;
  if (state < 0 || state >= static_cast<int>(states.size())) return info;
  const AnimatorState& s = states[static_cast<size_t>(state)];
  info.name = s.name;
  info.length = s.length > 0 && std::isfinite(s.length) ? s.length : 0;
  info.loop = s.loop;
  info.speed = s.speed;
  // A state without length is over as soon as it starts.
  info.normalizedTime = info.length > 0 ? static_cast<float>(time / info.length) : 1.0f;
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer != 0) return {};
  // A query may arrive before the first Advance; starting here makes it report the default state
  // instead of none.
  const_cast<Animator*>(this)->EnsureStarted();
  return InfoOf(current_, time_);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  if (layer != 0 || next_ < 0) return {};
  return InfoOf(next_, nextTime_);
}

bool Animator::IsInTransition(int layer) const { return layer == 0 && next_ >= 0; }

void Animator::Play(std::string_view state, int, float normalizedTime) {
  // Must run before the jump: a start that came later would put the default state over the one
  // chosen here.
  EnsureStarted();
  const int target = FindState(state);
  if (target < 0) {
    WarnOnce("state", state);
    return;
  }
  current_ = target;
  next_ = -1;
  const float length = InfoOf(target, 0).length;
  // The start is a fraction of the target's length: 0.5 of a 2 s state begins at 1 s. Negative
  // fractions begin at 0.
  time_ = std::isfinite(normalizedTime) ? std::max(0.0f, normalizedTime) * length : 0.0;
}

// The single entry to a fade. Calling it during another fade replaces the target and restarts the
// fade clock, while the current state and its time carry on.
void Animator::StartFade(int target, float seconds, double offsetSeconds) {
  if (target == next_) return;  // already on its way there
  if (target == current_) {
    next_ = -1;  // fading back to where it is: the fade is dropped
    return;
  }
  // Written as a negation so that NaN also lands here, along with zero and negative durations: the
  // change is then an immediate cut.
  if (!(seconds > 0)) {
    current_ = target;
    time_ = offsetSeconds;
    next_ = -1;
    return;
  }
  next_ = target;
  nextTime_ = offsetSeconds;
  fadeDuration_ = seconds;
  fadeElapsed_ = 0;
}

void Animator::CrossFade(std::string_view state, float normalizedDuration, int, float normalizedOffset) {
  EnsureStarted();
  const int target = FindState(state);
  if (target < 0) {
    WarnOnce("state", state);
    return;
  }
  // The duration is a fraction of the current state's length, or of the target's when the current
  // one has none. From a 2 s state, 0.25 fades for 0.5 s; an offset of 0.5 into a 4 s target
  // starts it at 2 s.
  float basis = InfoOf(current_, 0).length;
  if (basis <= 0) basis = InfoOf(target, 0).length;
  const float duration = std::isfinite(normalizedDuration) ? normalizedDuration * basis : 0.0f;
  const float offset = std::isfinite(normalizedOffset) ? std::max(0.0f, normalizedOffset) : 0.0f;
  StartFade(target, duration, offset * InfoOf(target, 0).length);
}

void Animator::CrossFadeInFixedTime(std::string_view state, float seconds, int, float fixedOffset) {
  EnsureStarted();
  const int target = FindState(state);
  if (target < 0) {
    WarnOnce("state", state);
    return;
  }
  StartFade(target, std::isfinite(seconds) ? seconds : 0.0f,
            std::isfinite(fixedOffset) ? std::max(0.0f, fixedOffset) : 0.0f);
}

// An unknown parameter fails every mode, IfNot and NotEqual included.
bool Animator::Holds(const AnimatorCondition& c) const {
  const Value* v = FindParameter(c.parameter);
  if (!v) return false;
  switch (c.mode) {
    case AnimatorConditionMode::If: return v->value != 0;
    case AnimatorConditionMode::IfNot: return v->value == 0;
    case AnimatorConditionMode::Greater: return v->value > c.threshold;
    case AnimatorConditionMode::Less: return v->value < c.threshold;
    case AnimatorConditionMode::Equals: return v->value == c.threshold;
    case AnimatorConditionMode::NotEqual: return v->value != c.threshold;
  }
  return false;
}

// Checks everything before changing anything, then clears the triggers used and starts the fade. A
// true result ends the caller's search for this update.
bool Animator::TryTransition(const AnimatorTransition& t, bool fromAnyState) {
  const int target = FindState(t.to);
  if (target < 0 || (fromAnyState && target == current_)) return false;
  // Normalized time keeps growing over loops, so an exit time of 0.75 on a 2 s state is met from
  // 1.5 s on, not once per loop.
  if (t.hasExitTime && InfoOf(current_, time_).normalizedTime < t.exitTime) return false;
  if (!t.hasExitTime && t.conditions.empty()) return false;  // would fire at once, forever
  for (const AnimatorCondition& c : t.conditions)
    if (!Holds(c)) return false;
  // Triggers are cleared only after all conditions held; otherwise a transition that fails on a
  // later condition would use up a trigger another one is waiting for.
  for (const AnimatorCondition& c : t.conditions)
    if (Value* v = FindParameter(c.parameter); v && v->type == AnimatorParameterType::Trigger) v->value = 0;
  StartFade(target, t.duration, 0);
  return true;
}

void Animator::Advance(float deltaTime) {
  EnsureStarted();
  if (current_ >= 0) {
    // A non-finite delta or speed counts as no time passing, since a NaN added to the clocks would
    // never leave them.
    const double step = std::isfinite(deltaTime) && std::isfinite(speed) ? static_cast<double>(deltaTime) * speed : 0;
    auto stateSpeed = [&](int s) {
      float v = states[static_cast<size_t>(s)].speed;
      return std::isfinite(v) ? v : 0.0f;
    };
    if (next_ >= 0) {
      time_ += step * stateSpeed(current_);
      nextTime_ += step * stateSpeed(next_);
      // The fade runs at the animator's speed but ignores the states' own. With speed 2, a delta
      // of 0.1 and a state speed of 0.5, the state moves 0.1 s and the fade 0.2 s.
      fadeElapsed_ += static_cast<float>(step);
      if (fadeElapsed_ >= fadeDuration_) {
        current_ = next_;
        // The target keeps the time it gathered while fading in, so it doesn't restart when it
        // becomes current.
        time_ = nextTime_;
        next_ = -1;
      }
    } else {
      time_ += step * stateSpeed(current_);
      bool taken = false;
      // Transitions from any state are tried before the state's own, and within each list the
      // first that passes wins, so the authored order is the priority.
      for (const AnimatorTransition& t : anyStateTransitions)
        if ((taken = TryTransition(t, true))) break;
      if (!taken) {
        // The first transition taken ends the search (it may have moved current_ already).
        const std::vector<AnimatorTransition>& out = states[static_cast<size_t>(current_)].transitions;
        for (size_t i = 0; i < out.size(); ++i)
          if (TryTransition(out[i], false)) break;
      }
    }
  }
  // Runs even when there are no states, so handlers work on an animator used for IK alone.
  RunIK();
}

// Clears the weights, lets the handlers set goals, then moves the bones. A goal that isn't given a
// weight again this pass has no effect, though its position and rotation are kept.
void Animator::RunIK() {
  if (!ikPass || !gameObject()) return;
  // Goals hold only for the pass that sets them.
  for (Goal& g : goals_) g.positionWeight = g.rotationWeight = 0;
  for (Hint& h : hints_) h.weight = 0;
  // Handlers are gathered before any is called, so one that adds or removes components doesn't
  // disturb the loop over them. Each is checked again just before its call, which skips one that
  // an earlier handler disabled.
  std::vector<Ref<Behaviour>> handlers;
  for (const auto& c : gameObject()->Components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && dynamic_cast<AnimatorIKHandler*>(b)) handlers.emplace_back(b);
  for (const Ref<Behaviour>& h : handlers)
    if (Behaviour* b = h.Get(); b && b->isActiveAndEnabled()) dynamic_cast<AnimatorIKHandler*>(b)->OnAnimatorIK(0);
  for (const AnimatorIKBone& bone : ikBones) {
    Transform* t = bone.bone.Get();
    if (!t) continue;
    // The mask keeps the index within the four goal slots.
    const Goal& g = goals_[static_cast<int>(bone.goal) & 3];
    // Blends from where the bone is now: a weight of 0.25 moves it a quarter of the way, and 1
    // puts it on the goal.
    if (g.positionWeight > 0) t->SetPosition(Vector3::Lerp(t->position(), g.position, g.positionWeight));
    if (g.rotationWeight > 0) t->SetRotation(Quaternion::Slerp(t->rotation(), g.rotation, g.rotationWeight));
  }
}

// Maps an enum value outside the four slots to -1; setters then do nothing and getters return a
// neutral value.
static int Slot(int v) { return v < 0 || v > 3 ? -1 : v; }

void Animator::SetIKPosition(AvatarIKGoal goal, const Vector3& p) {
  if (int i = Slot(static_cast<int>(goal)); i >= 0) goals_[i].position = p;
}
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float w) {
  // Weights are clamped, so 1.5 is stored as 1, while a non-finite one leaves the previous weight
  // in place.
  if (int i = Slot(static_cast<int>(goal)); i >= 0 && std::isfinite(w)) goals_[i].positionWeight = Mathf::Clamp01(w);
}
void Animator::SetIKRotation(AvatarIKGoal goal, const Quaternion& q) {
  if (int i = Slot(static_cast<int>(goal)); i >= 0) goals_[i].rotation = q;
}
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float w) {
  if (int i = Slot(static_cast<int>(goal)); i >= 0 && std::isfinite(w)) goals_[i].rotationWeight = Mathf::Clamp01(w);
}
void Animator::SetIKHintPosition(AvatarIKHint hint, const Vector3& p) {
  if (int i = Slot(static_cast<int>(hint)); i >= 0) hints_[i].position = p;
}
void Animator::SetIKHintPositionWeight(AvatarIKHint hint, float w) {
  if (int i = Slot(static_cast<int>(hint)); i >= 0 && std::isfinite(w)) hints_[i].weight = Mathf::Clamp01(w);
}
Vector3 Animator::GetIKPosition(AvatarIKGoal goal) const {
  int i = Slot(static_cast<int>(goal));
  return i >= 0 ? goals_[i].position : Vector3::Zero();
}
// After a pass the weight stays readable until the next pass clears it.
float Animator::GetIKPositionWeight(AvatarIKGoal goal) const {
  int i = Slot(static_cast<int>(goal));
  return i >= 0 ? goals_[i].positionWeight : 0.0f;
}
Quaternion Animator::GetIKRotation(AvatarIKGoal goal) const {
  int i = Slot(static_cast<int>(goal));
  return i >= 0 ? goals_[i].rotation : Quaternion::Identity();
}
float Animator::GetIKRotationWeight(AvatarIKGoal goal) const {
  int i = Slot(static_cast<int>(goal));
  return i >= 0 ? goals_[i].rotationWeight : 0.0f;
}
Vector3 Animator::GetIKHintPosition(AvatarIKHint hint) const {
  int i = Slot(static_cast<int>(hint));
  return i >= 0 ? hints_[i].position : Vector3::Zero();
}
float Animator::GetIKHintPositionWeight(AvatarIKHint hint) const {
  int i = Slot(static_cast<int>(hint));
  return i >= 0 ? hints_[i].weight : 0.0f;
}

}  // namespace engine
