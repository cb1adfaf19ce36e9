#pragma once
// Decoded sound: interleaved signed 16-bit samples.
#include <cstdint>
#include <vector>

namespace engine {

struct PcmData {
  int channels = 0;
  int frequency = 0;
  std::vector<int16_t> samples;  // frames x channels
};

}  // namespace engine
