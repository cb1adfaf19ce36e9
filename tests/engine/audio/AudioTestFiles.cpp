/*
 * Builds sound files for the tests as byte vectors. MakeWav prepares the format and data chunks
 * separately, then joins them under a RIFF header in the order the layout asks for, so one changed
 * field yields one kind of malformed file. MakeOgg runs a sine through the libvorbis encoder and
 * gathers the finished Ogg pages.
 */
#include "AudioTestFiles.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

namespace engine::testing {

namespace {

// RIFF numbers are little-endian: 800 is written as 20 03 00 00 in hex.
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
// Byte by byte: gcc 12 at -O2 misreads a range insert here as an overflow.
void PutTag(std::vector<uint8_t>& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::vector<uint8_t> MakeWav(const WavLayout& s) {
  std::vector<uint8_t> fmt;
  PutTag(fmt, "fmt ");
  Put32(fmt, s.fmtSize);
  Put16(fmt, s.format);
  Put16(fmt, s.channels);
  Put32(fmt, s.rate);
  // A negative override means the computed size: 1 channel of 16 bits gives 2. The result also
  // sets the data length below, so zero channels leave the data empty.
  const uint16_t align = s.blockAlignOverride >= 0 ? static_cast<uint16_t>(s.blockAlignOverride)
                                                   : static_cast<uint16_t>(s.channels * s.bits / 8);
  Put32(fmt, s.rate * align);
  Put16(fmt, align);
  Put16(fmt, s.bits);
  // Makes the chunk as long as its header says, after 8 bytes of tag and size. A size of 18 adds
  // two zero bytes; 8 cuts everything after the sample rate.
  fmt.resize(8 + s.fmtSize, 0);

  std::vector<uint8_t> data;
  PutTag(data, "data");
  const uint32_t bytes = static_cast<uint32_t>(s.frames) * align;
  Put32(data, bytes);
  for (uint32_t i = 0; i < bytes; ++i) data.push_back(static_cast<uint8_t>(i * 37));
  // RIFF chunks start on even offsets; the padding byte is not counted in the chunk's size.
  if (bytes & 1) data.push_back(0);

  std::vector<uint8_t> body;
  PutTag(body, "WAVE");
  if (s.extraChunkFirst) {
    PutTag(body, "LIST");
    // Declares 3 bytes but is followed by 4. A reader that skips just 3 lands one byte short of
    // "fmt ".
    Put32(body, 3);
    body.insert(body.end(), {'a', 'b', 'c', 0});
  }
  if (s.dataBeforeFormat) body.insert(body.end(), data.begin(), data.end());
  body.insert(body.end(), fmt.begin(), fmt.end());
  // omitData matters only here: with dataBeforeFormat set, the data is already in.
  if (!s.dataBeforeFormat && !s.omitData) body.insert(body.end(), data.begin(), data.end());

  std::vector<uint8_t> file;
  PutTag(file, "RIFF");
  // Counts what follows this field, "WAVE" included: 4 + 24 + 1608 = 1636 for the default layout.
  Put32(file, static_cast<uint32_t>(body.size()));
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

std::vector<uint8_t> MakeOgg(int channels, int rate, int frames) {
  std::vector<uint8_t> out;
  vorbis_info vi;
  vorbis_info_init(&vi);
  vorbis_encode_init_vbr(&vi, channels, rate, 0.3f);
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block vb;
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 1);
  ogg_packet header, comm, code;
  vorbis_analysis_headerout(&vd, &vc, &header, &comm, &code);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comm);
  ogg_stream_packetin(&os, &code);
  ogg_page og;
  // Copies the page at once, because its pointers lead into the stream's own buffers. The flush
  // below closes the header pages, so audio begins on a fresh page as Vorbis requires.
  auto emit = [&](ogg_page& p) {
    out.insert(out.end(), p.header, p.header + p.header_len);
    out.insert(out.end(), p.body, p.body + p.body_len);
  };
  while (ogg_stream_flush(&os, &og)) emit(og);

  int done = 0;
  bool eos = false, ended = false;
  while (!eos) {
    const int n = std::min(1024, frames - done);
    if (n > 0) {
      float** buf = vorbis_analysis_buffer(&vd, n);
      // The phase runs on from done, so the sine has no jump between blocks of 1024.
      for (int i = 0; i < n; ++i)
        for (int c = 0; c < channels; ++c) buf[c][i] = 0.5f * std::sin(0.05f * static_cast<float>(done + i));
      vorbis_analysis_wrote(&vd, n);
      done += n;
    } else if (!ended) {
      // Writing 0 frames tells the encoder that the input is over; it then marks the last packet,
      // whose page ends the outer loop.
      vorbis_analysis_wrote(&vd, 0);
      ended = true;
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        while (ogg_stream_pageout(&os, &og)) {
          emit(og);
          if (ogg_page_eos(&og)) eos = true;
        }
      }
    }
  }
  // Cleared in reverse order of setup, since the block refers to the encoder state and that to the
  // info.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  // The temporary stream is closed at the end of the statement, so the file is complete on return.
  // Its folder must exist.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace engine::testing
