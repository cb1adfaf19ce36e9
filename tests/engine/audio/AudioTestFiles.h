#pragma once
// Sound files made in the tests: WAV bytes with a chosen header, and a short Ogg Vorbis sine.
#include <cstdint>
#include <string>
#include <vector>

namespace engine::testing {

struct WavLayout {
  uint16_t format = 1;
  uint16_t channels = 1;
  uint32_t rate = 8000;
  uint16_t bits = 16;
  int frames = 800;
  int blockAlignOverride = -1;
  bool extraChunkFirst = false;  // an odd-sized "LIST" chunk before "fmt " (padding must be honoured)
  bool dataBeforeFormat = false;
  bool omitData = false;
  uint32_t fmtSize = 16;
};

std::vector<uint8_t> MakeWav(const WavLayout& layout);
std::vector<uint8_t> MakeOgg(int channels, int rate, int frames);
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace engine::testing
