// Writes assets/streaming/test_pattern.mp4, the clip the video test scene plays from the streaming folder: 160 x 90,
// 2 s at 15 fps, whole frames red, green and blue in turn, with a 440 Hz tone; MPEG-4 video and AAC sound. Every
// encoder and the muxer run single-threaded in their bit-exact modes, so a rerun writes the same bytes.
//   build/release/tools/authoring/make_test_pattern [output file]
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// Every length in the clip derives from these values: 15 x 2 gives 30 pictures and 44100 x 2 gives
// 88200 sound samples. Width and height must stay even, because the colour planes are half size in
// both directions (80 x 45).
constexpr int kWidth = 160, kHeight = 90, kFps = 15, kSeconds = 2, kRate = 44100;

// Owns the muxer, both encoders and one reusable packet, so each early return in Write releases
// them through the destructor. The two streams belong to the format context and are not freed
// separately.
struct Output {
  AVFormatContext* format = nullptr;
  AVCodecContext* video = nullptr;
  AVCodecContext* audio = nullptr;
  AVStream* videoStream = nullptr;
  AVStream* audioStream = nullptr;
  AVPacket* packet = av_packet_alloc();
  ~Output() {
    avcodec_free_context(&video);
    avcodec_free_context(&audio);
    av_packet_free(&packet);
    if (format) {
      // Freeing the format context does not close its file, so the file is closed first.
      if (format->pb) avio_closep(&format->pb);
      avformat_free_context(format);
    }
  }
  // Feeds one frame to an encoder and writes whatever packets come out, which may be none or
  // several. A null frame tells the encoder that the input has ended and drains what it still
  // holds; after that it takes no more frames.
  bool Send(AVCodecContext* codec, AVStream* stream, AVFrame* frame) {
    if (avcodec_send_frame(codec, frame) < 0) return false;
    while (avcodec_receive_packet(codec, packet) >= 0) {
      // The muxer may choose its own time base when the header is written, so encoder ticks are
      // converted here. With a stream base of 1/15360, picture 1 at 1/15 becomes 1024.
      av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
      packet->stream_index = stream->index;
      // This call takes over the packet's data and leaves the packet blank, so the loop can reuse
      // it without an unref.
      if (av_interleaved_write_frame(format, packet) < 0) return false;
    }
    return true;
  }
};

AVCodecContext* OpenEncoder(AVCodecID id, Output& out, AVStream*& stream, void (*setup)(AVCodecContext*)) {
  const AVCodec* codec = avcodec_find_encoder(id);
  if (!codec) return nullptr;
  stream = avformat_new_stream(out.format, nullptr);
  AVCodecContext* c = avcodec_alloc_context3(codec);
  c->flags |= AV_CODEC_FLAG_BITEXACT;
  c->thread_count = 1;
  setup(c);
  // Such a container keeps the codec configuration in its header instead of in the packets. The
  // encoder must know this before it is opened.
  if (out.format->oformat->flags & AVFMT_GLOBALHEADER) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (avcodec_open2(c, codec, nullptr) < 0) {
    avcodec_free_context(&c);
    return nullptr;
  }
  // Copied after opening, since opening the encoder fills in the configuration data that the
  // header needs.
  avcodec_parameters_from_context(stream->codecpar, c);
  stream->time_base = c->time_base;
  return c;
}

// Red, green, blue for frames 0, 1, 2, ... as video-range Y, Cb, Cr.
void FillFrame(AVFrame* frame, int index) {
  static const int kYuv[3][3] = {{81, 90, 240}, {145, 54, 34}, {41, 240, 110}};
  // Frame 4 gives 4 % 3 = 1, the green row: Y 145, Cb 54, Cr 34.
  const int* yuv = kYuv[index % 3];
  for (int plane = 0; plane < 3; ++plane) {
    const int rows = plane == 0 ? kHeight : kHeight / 2, cols = plane == 0 ? kWidth : kWidth / 2;
    // Rows are found through linesize, which can be larger than the visible width because of
    // padding.
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < cols; ++x) frame->data[plane][y * frame->linesize[plane] + x] = static_cast<uint8_t>(yuv[plane]);
  }
}

// Returns an empty string on success, otherwise the message to show. The output file is created
// only after both encoders have opened, so a missing encoder leaves an existing file as it was.
std::string Write(const std::filesystem::path& file) {
  Output out;
  if (avformat_alloc_output_context2(&out.format, nullptr, "mp4", file.c_str()) < 0) return "no mp4 muxer";
  out.format->flags |= AVFMT_FLAG_BITEXACT;
  out.video = OpenEncoder(AV_CODEC_ID_MPEG4, out, out.videoStream, [](AVCodecContext* c) {
    c->width = kWidth;
    c->height = kHeight;
    // One tick is one picture, which lets the loop below use the picture index as its timestamp.
    c->time_base = AVRational{1, kFps};
    c->framerate = AVRational{kFps, 1};
    c->pix_fmt = AV_PIX_FMT_YUV420P;
    c->gop_size = kFps;
    c->max_b_frames = 0;
    c->bit_rate = 200000;
  });
  if (!out.video) return "cannot open the MPEG-4 encoder";
  out.audio = OpenEncoder(AV_CODEC_ID_AAC, out, out.audioStream, [](AVCodecContext* c) {
    c->sample_fmt = AV_SAMPLE_FMT_FLTP;
    c->sample_rate = kRate;
    av_channel_layout_default(&c->ch_layout, 1);
    c->time_base = AVRational{1, kRate};
    c->bit_rate = 64000;
  });
  if (!out.audio) return "cannot open the AAC encoder";
  if (avio_open(&out.format->pb, file.c_str(), AVIO_FLAG_WRITE) < 0) return "cannot create " + file.string();
  AVDictionary* options = nullptr;
  av_dict_set(&options, "fflags", "+bitexact", 0);
  const int header = avformat_write_header(out.format, &options);
  // The header call leaves unused options in the dictionary, so it is freed before the result is
  // tested, on both paths.
  av_dict_free(&options);
  if (header < 0) return "cannot write the header";

  AVFrame* picture = av_frame_alloc();
  picture->format = AV_PIX_FMT_YUV420P;
  picture->width = kWidth;
  picture->height = kHeight;
  av_frame_get_buffer(picture, 0);
  bool ok = true;
  for (int i = 0; i < kFps * kSeconds && ok; ++i) {
    // The encoder may still hold a reference to the previous picture; this gives the frame its own
    // buffer before it is overwritten.
    av_frame_make_writable(picture);
    FillFrame(picture, i);
    picture->pts = i;
    ok = out.Send(out.video, out.videoStream, picture);
  }
  av_frame_free(&picture);
  ok = ok && out.Send(out.video, out.videoStream, nullptr);

  AVFrame* samples = av_frame_alloc();
  // The encoder sets its frame size on opening. With 1024 samples a frame, 88200 samples take 87
  // frames, and the last starts at 88064 with 136 tone samples followed by 888 zeros.
  const int total = kRate * kSeconds, chunk = out.audio->frame_size;
  for (int at = 0; at < total && ok; at += chunk) {
    samples->format = AV_SAMPLE_FMT_FLTP;
    samples->sample_rate = kRate;
    av_channel_layout_default(&samples->ch_layout, 1);
    samples->nb_samples = chunk;
    av_frame_get_buffer(samples, 0);
    auto* data = reinterpret_cast<float*>(samples->data[0]);
    // The phase comes from the absolute sample position at + k, so the tone runs on without a
    // click between chunks.
    for (int k = 0; k < chunk; ++k)
      data[k] = at + k < total ? static_cast<float>(0.3 * std::sin(2 * M_PI * 440.0 * (at + k) / kRate)) : 0.0f;
    samples->pts = at;
    ok = out.Send(out.audio, out.audioStream, samples);
    // Drops the buffer and resets the fields, which is why each pass sets the format, rate and
    // layout again.
    av_frame_unref(samples);
  }
  av_frame_free(&samples);
  ok = ok && out.Send(out.audio, out.audioStream, nullptr);
  if (!ok) return "cannot encode the clip";
  if (av_write_trailer(out.format) < 0) return "cannot finish the file";
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path source(WORKSITE_SOURCE_DIR);
  const std::filesystem::path file = argc > 1 ? std::filesystem::path(argv[1]) : source / "assets/streaming/test_pattern.mp4";
  std::filesystem::create_directories(file.parent_path());
  const std::string error = Write(file);
  if (!error.empty()) {
    std::fprintf(stderr, "make_test_pattern: %s\n", error.c_str());
    return 1;
  }
  std::printf("make_test_pattern: wrote %s\n", file.c_str());
  return 0;
}
