#pragma once
// A way out of a state: to `to` over `duration` seconds, once every condition holds and (with `hasExitTime`) the
// state has played `exitTime` of its length. Triggers a transition tests are used up when it is taken.
#include <string>
#include <vector>

#include "engine/anim/AnimatorCondition.h"
#include "engine/object/TypeInfo.h"

namespace engine {

struct AnimatorTransition {
  ENGINE_RECORD(AnimatorTransition)
  static void Reflect(TypeInfo& t) {
    t.Field("to", &AnimatorTransition::to);
    t.Field("duration", &AnimatorTransition::duration);
    t.Field("hasExitTime", &AnimatorTransition::hasExitTime);
    t.Field("exitTime", &AnimatorTransition::exitTime);
    t.Field("conditions", &AnimatorTransition::conditions);
  }
  std::string to;
  float duration = 0.1f;
  bool hasExitTime = false;
  float exitTime = 1;
  std::vector<AnimatorCondition> conditions;
};

}  // namespace engine
