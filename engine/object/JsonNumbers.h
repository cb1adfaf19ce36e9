#pragma once
// Numbers read from authored JSON, checked for kind and range before they are converted: a plain cast of 1e300 to
// float or of 3e9 to int is undefined, and nlohmann's own get<int>() silently wraps 4294967296 to 0.
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine::json {

// A number that fits a float (infinities and NaN are refused: JSON cannot write them, so they are overflow).
inline bool ToFloat(const nlohmann::json& j, float& out) {
  if (!j.is_number()) return false;
  const double d = j.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(d);
  return true;
}

// A whole number in [lo, hi]; a float with no fraction counts ("2.0").
inline bool ToInteger(const nlohmann::json& j, long long lo, long long hi, long long& out) {
  if (j.is_number_unsigned()) {
    const std::uint64_t u = j.get<std::uint64_t>();
    if (hi < 0 || u > static_cast<std::uint64_t>(hi)) return false;
    out = static_cast<long long>(u);
    return out >= lo;
  }
  if (j.is_number_integer()) {
    const std::int64_t v = j.get<std::int64_t>();
    if (v < lo || v > hi) return false;
    out = v;
    return true;
  }
  if (j.is_number_float()) {
    const double d = j.get<double>();
    // Compared as doubles before any cast, so an out-of-range value is refused rather than converted.
    if (!std::isfinite(d) || d != std::floor(d) || d < static_cast<double>(lo) || d > static_cast<double>(hi) ||
        d >= 9.2e18 || d <= -9.2e18)
      return false;
    out = static_cast<long long>(d);
    return true;
  }
  return false;
}

inline bool ToInt(const nlohmann::json& j, int& out, int lo = std::numeric_limits<int>::min(),
                  int hi = std::numeric_limits<int>::max()) {
  long long v = 0;
  if (!ToInteger(j, lo, hi, v)) return false;
  out = static_cast<int>(v);
  return true;
}

}  // namespace engine::json
