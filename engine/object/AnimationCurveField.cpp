/*
 * Converts animation curves from and to JSON. Reading takes null, a bare array of keys or an
 * object with "keys" and optional wrap modes, and passes each key through KeyFromJson and its
 * numbers through NumberFromJson. The curve is built in a local and assigned last, so a failed
 * read leaves the caller's value as it was. Writing produces the object form only.
 */
#include "engine/object/AnimationCurveField.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {

namespace {
// Accepts a number or the two exact infinity spellings; on false, out is untouched.
bool NumberFromJson(const nlohmann::json& j, float& out) {
  if (j.is_number()) return out = j.get<float>(), true;
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    if (s == "Infinity") return out = std::numeric_limits<float>::infinity(), true;
    if (s == "-Infinity") return out = -std::numeric_limits<float>::infinity(), true;
  }
  return false;
}
nlohmann::json NumberToJson(float f) {
  // JSON has no infinity and the library would print null, which NumberFromJson refuses, so the
  // sign goes into a string.
  if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
  return f;
}
bool KeyFromJson(const nlohmann::json& j, Keyframe& k) {
  if (j.is_array()) {
    // Time and value are required, tangents optional: [0, 1] sets the first two and leaves both
    // tangents at the Keyframe defaults.
    if (j.size() < 2 || j.size() > 4) return false;
    float* parts[4] = {&k.time, &k.value, &k.inTangent, &k.outTangent};
    for (size_t i = 0; i < j.size(); ++i)
      if (!NumberFromJson(j[i], *parts[i])) return false;
    // A key needs a finite time, while its value and tangents may be infinite.
    return !std::isinf(k.time);
  }
  // Presence is tested first because operator[] on a const object must not be given a missing key.
  if (!j.is_object() || !j.contains("time") || !j.contains("value")) return false;
  if (!NumberFromJson(j["time"], k.time) || !NumberFromJson(j["value"], k.value) || std::isinf(k.time)) return false;
  if (j.contains("inTangent") && !NumberFromJson(j["inTangent"], k.inTangent)) return false;
  if (j.contains("outTangent") && !NumberFromJson(j["outTangent"], k.outTangent)) return false;
  return true;
}
const char* WrapName(CurveWrapMode m) {
  switch (m) {
    case CurveWrapMode::Loop: return "Loop";
    case CurveWrapMode::PingPong: return "PingPong";
    default: return "Clamp";
  }
}
bool WrapFromJson(const nlohmann::json& j, const char* name, CurveWrapMode& out, std::string& err) {
  // An absent mode is no error: out keeps the value the curve was built with.
  if (!j.contains(name)) return true;
  const nlohmann::json& w = j[name];
  if (w.is_number_integer()) {
    const long long n = w.get<long long>();
    // An integer is cast straight to the enum, so the range is checked first; 3 or -1 falls
    // through to the error below.
    if (n >= 0 && n <= 2) return out = static_cast<CurveWrapMode>(n), true;
  } else if (w.is_string()) {
    const std::string s = w.get<std::string>();
    if (s == "Clamp") return out = CurveWrapMode::Clamp, true;
    if (s == "Loop") return out = CurveWrapMode::Loop, true;
    if (s == "PingPong") return out = CurveWrapMode::PingPong, true;
  }
  err = std::string(name) + ": expected Clamp, Loop or PingPong";
  return false;
}
}  // namespace

bool FieldTraits<AnimationCurve>::FromJson(AnimationCurve& v, const nlohmann::json& j, SerializeContext&,
                                           std::string& err) {
  // Null is a valid value and resets the field to a default curve.
  if (j.is_null()) return v = AnimationCurve(), true;
  // Points at the key list in either form without copying it, or stays null when there is none.
  const nlohmann::json* keys = j.is_array() ? &j : (j.is_object() && j.contains("keys") ? &j["keys"] : nullptr);
  if (!keys || !keys->is_array()) return err = "expected {\"keys\": [...]}", false;
  std::vector<Keyframe> out;
  for (size_t i = 0; i < keys->size(); ++i) {
    Keyframe k;
    if (!KeyFromJson((*keys)[i], k)) {
      // The index counts from zero, so a bad third key is reported as keys[2].
      err = "keys[" + std::to_string(i) + "]: expected {\"time\", \"value\", \"inTangent\", \"outTangent\"}";
      return false;
    }
    out.push_back(k);
  }
  AnimationCurve curve(std::move(out));
  // A bare array has no place for wrap modes, so such a curve keeps its defaults.
  if (j.is_object()) {
    if (!WrapFromJson(j, "preWrapMode", curve.preWrapMode, err)) return false;
    if (!WrapFromJson(j, "postWrapMode", curve.postWrapMode, err)) return false;
  }
  v = std::move(curve);
  return true;
}

void FieldTraits<AnimationCurve>::ToJson(const AnimationCurve& v, nlohmann::json& out, SerializeContext&) {
  nlohmann::json keys = nlohmann::json::array();
  for (const Keyframe& k : v.keys())
    keys.push_back({{"time", k.time},
                    {"value", k.value},
                    {"inTangent", NumberToJson(k.inTangent)},
                    {"outTangent", NumberToJson(k.outTangent)}});
  out = {{"keys", keys}, {"preWrapMode", WrapName(v.preWrapMode)}, {"postWrapMode", WrapName(v.postWrapMode)}};
}

}  // namespace engine
