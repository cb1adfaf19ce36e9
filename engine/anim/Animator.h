#pragma once
// The animator: authored states with lengths and loop flags, parameters by name, transitions on conditions, play
// and cross-fade by state name, playback speed and an inverse-kinematics pass. It advances on scaled game time
// after Update (before LateUpdate). It does not sample clips onto bones: the states are timing and logic only.
//
// There is one layer (0). During a cross-fade the current state stays the one faded from, and the next state is
// the one faded to, until the fade ends.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorIKBone.h"
#include "engine/anim/AnimatorParameter.h"
#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/AvatarIKGoal.h"
#include "engine/anim/AvatarIKHint.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/TypeInfo.h"

namespace engine {

class Animator : public Behaviour {
  ENGINE_TYPE(Animator, Behaviour)
 public:
  static void Reflect(TypeInfo& t);

  std::vector<AnimatorState> states;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorTransition> anyStateTransitions;  // from whatever state (never into the state it is in)
  std::string defaultState;                             // empty: the first state
  float speed = 1;
  bool ikPass = true;
  std::vector<AnimatorIKBone> ikBones;

  // Jumps to the state at once (cancelling a cross-fade), at `normalizedTime` of its length.
  void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
  // Fades into the state over a fraction of the current state's length, or over a time in seconds. Fading to
  // the state it is in or already fading to changes nothing.
  void CrossFade(std::string_view state, float normalizedDuration, int layer = -1, float normalizedOffset = 0);
  void CrossFadeInFixedTime(std::string_view state, float seconds, int layer = -1, float fixedOffset = 0);

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer = 0) const;
  bool IsInTransition(int layer = 0) const;
  std::string GetCurrentStateName(int layer = 0) const { return GetCurrentAnimatorStateInfo(layer).name; }
  bool HasState(std::string_view state) const { return FindState(state) >= 0; }

  // Parameters by name. An unknown name reads 0 / false and is warned about once.
  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value);
  void SetBool(std::string_view name, bool value);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  float GetFloat(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  bool GetBool(std::string_view name) const;

  // Inverse-kinematics goals, set in the IK pass (AnimatorIKHandler::OnAnimatorIK). Weights are 0..1.
  void SetIKPosition(AvatarIKGoal goal, const Vector3& position);
  void SetIKPositionWeight(AvatarIKGoal goal, float weight);
  void SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation);
  void SetIKRotationWeight(AvatarIKGoal goal, float weight);
  void SetIKHintPosition(AvatarIKHint hint, const Vector3& position);
  void SetIKHintPositionWeight(AvatarIKHint hint, float weight);
  Vector3 GetIKPosition(AvatarIKGoal goal) const;
  float GetIKPositionWeight(AvatarIKGoal goal) const;
  Quaternion GetIKRotation(AvatarIKGoal goal) const;
  float GetIKRotationWeight(AvatarIKGoal goal) const;
  Vector3 GetIKHintPosition(AvatarIKHint hint) const;
  float GetIKHintPositionWeight(AvatarIKHint hint) const;

  void OnEnable() override;
  void OnDisable() override;
  // Advances the states by `deltaTime` of game time, then runs the IK pass (called by the animation system).
  void Advance(float deltaTime);

 private:
  struct Value {
    AnimatorParameterType type;
    float value;
  };
  struct Goal {
    Vector3 position;
    Quaternion rotation = Quaternion::Identity();
    float positionWeight = 0, rotationWeight = 0;
  };
  struct Hint {
    Vector3 position;
    float weight = 0;
  };

  int FindState(std::string_view name) const;
  void WarnOnce(const char* kind, std::string_view name) const;
  Value* FindParameter(std::string_view name) const;
  void EnsureStarted();
  AnimatorStateInfo InfoOf(int state, double time) const;
  bool Holds(const AnimatorCondition& c) const;
  bool TryTransition(const AnimatorTransition& t, bool fromAnyState);
  void StartFade(int target, float seconds, double offsetSeconds);
  void RunIK();

  bool started_ = false;
  int current_ = -1;
  double time_ = 0;  // seconds into the current state
  int next_ = -1;    // the state faded to, or -1
  double nextTime_ = 0;
  float fadeDuration_ = 0, fadeElapsed_ = 0;
  mutable std::vector<std::pair<std::string, Value>> values_;
  mutable std::set<std::string, std::less<>> warned_;
  Goal goals_[4];
  Hint hints_[4];
};

}  // namespace engine
