/*
 * Walks the chunks of a RIFF/WAVE file and turns 8-bit or 16-bit PCM into signed 16-bit samples.
 * The format chunk has to come before the data chunk, as it says how to read it; other chunks are
 * skipped. Decoding ends at the first data chunk, and out is written only there, so a failed
 * decode leaves it untouched.
 */
#include "engine/audio/WavDecoder.h"

#include <cstring>

namespace engine {

namespace {

// Built byte by byte, so it works at unaligned addresses and on machines of either byte order. The
// top byte is widened to unsigned first, because shifting it as an int could overflow.
uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

bool WavDecoder::Decode(const std::vector<uint8_t>& bytes, PcmData& out, std::string& error) {
  const size_t size = bytes.size();
  const uint8_t* b = bytes.data();
  if (size < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0) {
    error = "not a RIFF/WAVE file";
    return false;
  }
  bool haveFormat = false;
  int channels = 0, frequency = 0, bits = 0;
  size_t pos = 12;
  while (pos + 8 <= size) {
    const uint8_t* chunk = b + pos;
    const uint32_t chunkSize = U32(chunk + 4);
    const size_t body = pos + 8;
    // The loop condition keeps body within size, so the subtraction cannot wrap, and comparing
    // this way avoids an overflow in body + chunkSize.
    if (chunkSize > size - body) {
      error = "chunk \"" + std::string(reinterpret_cast<const char*>(chunk), 4) + "\" runs past the end of the file";
      return false;
    }
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (chunkSize < 16) {
        error = "format chunk too short";
        return false;
      }
      const uint8_t* f = b + body;
      uint16_t format = U16(f);
      channels = U16(f + 2);
      frequency = static_cast<int>(U32(f + 4));
      const uint16_t blockAlign = U16(f + 12);
      bits = U16(f + 14);
      if (format == 0xFFFE && chunkSize >= 26) format = U16(f + 24);  // extensible: the sub-format's tag
      if (format != 1) {
        error = "unsupported sample format " + std::to_string(format) + " (only PCM)";
        return false;
      }
      if (bits != 8 && bits != 16) {
        error = "unsupported sample size of " + std::to_string(bits) + " bits (only 8 and 16)";
        return false;
      }
      if (channels < 1 || channels > 8) {
        error = "bad channel count " + std::to_string(channels);
        return false;
      }
      if (frequency < 1000 || frequency > 384000) {
        error = "bad sample rate " + std::to_string(frequency);
        return false;
      }
      // The frame size must agree with the other fields: 2 channels of 16 bits need 4 bytes.
      if (blockAlign != channels * bits / 8) {
        error = "block size does not match channels and sample size";
        return false;
      }
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat) {
        error = "data before the format chunk";
        return false;
      }
      const size_t frameBytes = static_cast<size_t>(channels) * (bits / 8);
      // Rounds down, so a trailing partial frame is ignored: 10 bytes at 4 per frame give 2
      // frames. An empty chunk gives a clip without samples.
      const size_t frames = chunkSize / frameBytes;
      out.channels = channels;
      out.frequency = frequency;
      out.samples.resize(frames * channels);
      const uint8_t* d = b + body;
      // 8-bit samples are unsigned around 128, so 0 becomes -32768, 128 becomes 0 and 255 becomes
      // 32512.
      for (size_t i = 0; i < out.samples.size(); ++i)
        out.samples[i] = bits == 8 ? static_cast<int16_t>((d[i] - 128) * 256) : static_cast<int16_t>(U16(d + 2 * i));
      return true;
    }
    // A 5-byte chunk whose body starts at 20 puts the next header at 26.
    pos = body + chunkSize + (chunkSize & 1);  // chunks are padded to an even size
  }
  error = haveFormat ? "no data chunk" : "no format chunk";
  return false;
}

}  // namespace engine
