#pragma once
// Animation curves as authored fields:
//   {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 2}, ...], "preWrapMode": "Clamp",
//    "postWrapMode": "Loop"}
// A key may also be written [time, value, inTangent, outTangent]; infinite tangents (steps) as "Infinity".
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/AnimationCurve.h"
#include "engine/object/FieldCodec.h"

namespace engine {

template <>
struct FieldTraits<AnimationCurve> {
  static std::string TypeName() { return "AnimationCurve"; }
  static bool FromJson(AnimationCurve& v, const nlohmann::json& j, SerializeContext&, std::string& err);
  static void ToJson(const AnimationCurve& v, nlohmann::json& out, SerializeContext&);
};

}  // namespace engine
