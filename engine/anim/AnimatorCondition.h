#pragma once
// One test of a transition on a parameter: If / IfNot for bools and triggers, Greater / Less / Equals / NotEqual
// against `threshold` for numbers.
#include <string>

#include "engine/object/Enum.h"
#include "engine/object/TypeInfo.h"

namespace engine {

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
ENGINE_ENUM(AnimatorConditionMode, If, IfNot, Greater, Less, Equals, NotEqual)

struct AnimatorCondition {
  ENGINE_RECORD(AnimatorCondition)
  static void Reflect(TypeInfo& t) {
    t.Field("parameter", &AnimatorCondition::parameter);
    t.Field("mode", &AnimatorCondition::mode);
    t.Field("threshold", &AnimatorCondition::threshold);
  }
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0;
};

}  // namespace engine
