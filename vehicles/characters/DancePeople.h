#pragma once
// A bus passenger: walks a path of points, turning and following the ground (it starts climbing half a look-ahead
// before a step); boarding ends hidden inside the bus, alighting ends standing at the last point with `isOver`.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

class DancePeople : public engine::Behaviour {
  ENGINE_TYPE(DancePeople, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::vector<engine::Ref<engine::Transform>> walkPoints;
  int nowPoint = 0;
  bool walkToTarget = false;
  std::string name;
  float walkUpSpeed = 0.5f;
  engine::Vector3 newTargetPosition;
  engine::Vector3 forwardTargetPoisiton;
  float detectAdvanceTime = 0.5f;
  engine::Vector3 currentDistanceVector;
  int groundLayer = 0;  // 0: all layers
  int groundDetectOffset = 1;
  bool isGetOn = true;
  bool isOver = false;
  float walkForwardSpeed = 1;
  float tranlateSpeed = 1;
  std::vector<std::string> helloAudio;
  std::vector<std::string> byeAudio;

  void WalkToTarget(const std::vector<engine::Ref<engine::Transform>>& points);
  void HandUp();
  void PlayStand();
  void PlayStand(float crossFadeTime);
  void PlayWalk();
  void PlayByeAudio();
  void SetSpeed();
  void FreshName();
  engine::Vector3 GetGroundPosition(const engine::Vector3& p) const;

  // One of the names, drawn among all but the last (the only one of a list of one); empty for an empty list.
  static std::string PickSound(const std::vector<std::string>& names);

  void Start() override;
  void Update() override;

 private:
  engine::Animator* animator() const;
  // Plays one of `names`; an empty list is reported once per list, not at every wave.
  void PlayOneOf(const std::vector<std::string>& names, const char* list, bool& reported);
  bool helloReported_ = false, byeReported_ = false;
  void CrossFade(const char* state, float seconds);
};
