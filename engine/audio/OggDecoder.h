#pragma once
// Ogg Vorbis files through libvorbisfile, decoded whole to 16-bit samples.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/PcmData.h"

namespace engine {

class OggDecoder {
 public:
  static bool Decode(const std::vector<uint8_t>& bytes, PcmData& out, std::string& error);
};

}  // namespace engine
