#pragma once
// Colour gradients as authored fields:
//   {"colorKeys": [{"color": [1, 0, 0, 1], "time": 0}, ...], "alphaKeys": [{"alpha": 1, "time": 0}, ...],
//    "mode": "Blend"}
// A colour may also be an HTML text ("#FF8000"); missing key lists keep the default white keys; times lie in 0..1.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Gradient.h"
#include "engine/object/FieldCodec.h"

namespace engine {

template <>
struct FieldTraits<Gradient> {
  static std::string TypeName() { return "Gradient"; }
  static bool FromJson(Gradient& v, const nlohmann::json& j, SerializeContext& ctx, std::string& err);
  static void ToJson(const Gradient& v, nlohmann::json& out, SerializeContext& ctx);
};

}  // namespace engine
