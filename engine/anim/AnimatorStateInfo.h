#pragma once
// What an animator reports about the state it is in (or cross-fading to).
#include <string>
#include <string_view>

namespace engine {

struct AnimatorStateInfo {
  std::string name;          // empty: no state
  float normalizedTime = 0;  // played fraction of the length; counts on past 1 (loops: the loop count)
  float length = 0;
  float speed = 1;
  bool loop = false;
  bool IsName(std::string_view n) const { return !name.empty() && name == n; }
};

}  // namespace engine
