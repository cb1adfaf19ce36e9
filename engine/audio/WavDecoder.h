#pragma once
// RIFF/WAVE files with PCM samples of 8 or 16 bits, 1 to 8 channels. Anything else is refused with the reason.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/PcmData.h"

namespace engine {

class WavDecoder {
 public:
  static bool Decode(const std::vector<uint8_t>& bytes, PcmData& out, std::string& error);
};

}  // namespace engine
