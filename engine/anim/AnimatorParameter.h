#pragma once
// A named parameter of an animator with its type and starting value.
#include <string>

#include "engine/object/Enum.h"
#include "engine/object/TypeInfo.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
ENGINE_ENUM(AnimatorParameterType, Float, Int, Bool, Trigger)

struct AnimatorParameter {
  ENGINE_RECORD(AnimatorParameter)
  static void Reflect(TypeInfo& t) {
    t.Field("name", &AnimatorParameter::name);
    t.Field("type", &AnimatorParameter::type);
    t.Field("defaultValue", &AnimatorParameter::defaultValue);
  }
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultValue = 0;  // bools and triggers: non-zero is set
};

}  // namespace engine
