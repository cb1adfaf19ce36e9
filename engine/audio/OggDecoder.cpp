/*
 * Decodes a Vorbis stream held in memory by giving libvorbisfile read, seek and tell callbacks
 * over a byte vector with a cursor. Decode opens the stream, checks its format, then appends
 * blocks of samples until the end. It gives up at the first error, and out may then hold the part
 * decoded so far, so callers must go by the return value.
 */
#include "engine/audio/OggDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

struct Memory {
  const std::vector<uint8_t>* bytes;
  size_t pos = 0;
};

size_t ReadMem(void* dst, size_t size, size_t count, void* src) {
  auto* m = static_cast<Memory*>(src);
  if (size == 0) return 0;
  const size_t left = m->bytes->size() - m->pos;
  // Counts whole items, as fread does: with 10 bytes left and a size of 4, at most 2 items are
  // copied. A return of 0 means the end.
  const size_t n = std::min(count, left / size);
  if (n == 0) return 0;
  std::memcpy(dst, m->bytes->data() + m->pos, n * size);
  m->pos += n * size;
  return n;
}

int SeekMem(void* src, ogg_int64_t offset, int whence) {
  auto* m = static_cast<Memory*>(src);
  long long base = whence == SEEK_SET   ? 0
                   : whence == SEEK_CUR ? static_cast<long long>(m->pos)
                                        : static_cast<long long>(m->bytes->size());
  long long target = base + offset;
  // The position just past the last byte is allowed, since seeking to the end is how the library
  // can learn the size.
  if (target < 0 || target > static_cast<long long>(m->bytes->size())) return -1;
  m->pos = static_cast<size_t>(target);
  return 0;
}

long TellMem(void* src) { return static_cast<long>(static_cast<Memory*>(src)->pos); }

const char* OvError(long code) {
  switch (code) {
    case OV_ENOTVORBIS: return "not Ogg Vorbis data";
    case OV_EBADHEADER: return "bad Vorbis header";
    case OV_EVERSION: return "unsupported Vorbis version";
    case OV_EREAD: return "read error";
    case OV_EFAULT: return "decoder fault";
    case OV_HOLE: return "corrupt data (gap in the stream)";
    case OV_EBADLINK: return "corrupt data (bad link)";
    default: return "cannot decode the Vorbis stream";
  }
}

// Long files are not worth more than this much decoded memory (about 10 minutes of stereo at 48 kHz).
constexpr size_t kMaxSamples = size_t{60} * 1000 * 1000;

}  // namespace

bool OggDecoder::Decode(const std::vector<uint8_t>& bytes, PcmData& out, std::string& error) {
  Memory mem{&bytes};
  // There is no close callback because the bytes belong to the caller; mem and bytes must outlive
  // file.
  ov_callbacks callbacks{ReadMem, SeekMem, nullptr, TellMem};
  OggVorbis_File file;
  if (long rc = ov_open_callbacks(&mem, &file, nullptr, 0, callbacks); rc != 0) {
    error = OvError(rc);
    return false;
  }
  vorbis_info* info = ov_info(&file, -1);
  if (!info || info->channels < 1 || info->channels > 8 || info->rate < 1000) {
    ov_clear(&file);
    error = "unsupported channel count or sample rate";
    return false;
  }
  out.channels = info->channels;
  out.frequency = static_cast<int>(info->rate);
  out.samples.clear();
  char buffer[8192];
  int section = 0;
  for (;;) {
    // Asks for little-endian, 2-byte, signed samples, which on a little-endian machine can be
    // copied straight into int16_t. The result is a byte count, 0 at the end or a negative error
    // code.
    long n = ov_read(&file, buffer, sizeof(buffer), 0, 2, 1, &section);
    if (n == 0) break;
    if (n < 0) {
      ov_clear(&file);
      error = OvError(n);
      return false;
    }
    // Chained streams may change format from one section to the next; a new channel count would
    // break the interleaving of what is already stored.
    vorbis_info* now = ov_info(&file, section);
    if (!now || now->channels != out.channels) {
      ov_clear(&file);
      error = "channel count changes inside the stream";
      return false;
    }
    const size_t count = static_cast<size_t>(n) / 2;
    // Tested before the resize, so the output never grows past the limit.
    if (out.samples.size() + count > kMaxSamples) {
      ov_clear(&file);
      error = "too long to decode whole";
      return false;
    }
    const size_t at = out.samples.size();
    out.samples.resize(at + count);
    std::memcpy(out.samples.data() + at, buffer, count * 2);
  }
  ov_clear(&file);
  out.samples.resize(out.samples.size() - out.samples.size() % static_cast<size_t>(out.channels));
  return true;
}

}  // namespace engine
