#pragma once
// A named state of an animator, as authored: its length in seconds, whether it loops, its own speed and its
// transitions.
#include <string>
#include <vector>

#include "engine/anim/AnimatorTransition.h"
#include "engine/object/TypeInfo.h"

namespace engine {

struct AnimatorState {
  ENGINE_RECORD(AnimatorState)
  static void Reflect(TypeInfo& t) {
    t.Field("name", &AnimatorState::name);
    t.Field("length", &AnimatorState::length);
    t.Field("loop", &AnimatorState::loop);
    t.Field("speed", &AnimatorState::speed);
    t.Field("transitions", &AnimatorState::transitions);
  }
  std::string name;
  float length = 1;
  bool loop = true;
  float speed = 1;
  std::vector<AnimatorTransition> transitions;
};

}  // namespace engine
