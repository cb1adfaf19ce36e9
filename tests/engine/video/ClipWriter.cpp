/*
 * Encodes synthetic clips with the FFmpeg libraries and finds where their video packets lie.
 * WriteClip sets up the muxer and encoders, writes the header, sends the pictures, then any sound,
 * and ends with the trailer. Writer owns the contexts, so an early return with an error text still
 * releases them. An encoder is flushed with a null frame before the trailer, or packets it holds
 * back would be lost. Colours follow from the frame number, so a test can tell which picture it
 * sees.
 */
#include "tests/engine/video/ClipWriter.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cmath>
#include <vector>

namespace engine::testing {

// The remainder is taken before the subtraction, so green stays between 5 and 200. Blue switches
// between 40 and 255, which sets neighbouring frames well apart. Frame 9 gives (180, 65, 255).
Color32 ColorOf(int frame) {
  return Color32(static_cast<uint8_t>(20 * frame % 256), static_cast<uint8_t>(200 - 15 * frame % 200),
                 static_cast<uint8_t>(frame % 2 ? 255 : 40), 255);
}

namespace {

// Pointers stay null until their object is made, and the FFmpeg free functions used here accept
// that, so destruction works at any stage.
struct Writer {
  AVFormatContext* format = nullptr;
  AVCodecContext* video = nullptr;
  AVCodecContext* audio = nullptr;
  AVStream* videoStream = nullptr;
  AVStream* audioStream = nullptr;
  AVPacket* packet = av_packet_alloc();
  ~Writer() {
    avcodec_free_context(&video);
    avcodec_free_context(&audio);
    av_packet_free(&packet);
    if (format != nullptr) {
      // The file is closed first, as its handle is reached through the format context.
      if (format->pb != nullptr) avio_closep(&format->pb);
      avformat_free_context(format);
    }
  }
  // One frame can yield no packet or several, so packets are taken until the encoder has none
  // ready. A null frame flushes it. False means that sending or writing failed.
  bool Send(AVCodecContext* codec, AVStream* stream, AVFrame* frame) {
    if (avcodec_send_frame(codec, frame) < 0) return false;
    while (avcodec_receive_packet(codec, packet) >= 0) {
      // The muxer may choose its own time base when the header is written. Matroska counts
      // milliseconds, so picture 3 at 10 fps goes from 3 to 300.
      av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
      packet->stream_index = stream->index;
      // The call takes over the packet's data and leaves it blank, so one packet serves the whole
      // clip.
      if (av_interleaved_write_frame(format, packet) < 0) return false;
    }
    return true;
  }
};

}  // namespace

std::string WriteClip(const std::filesystem::path& file, const ClipSpec& spec) {
  Writer w;
  // Matroska cannot hold raw pictures here; AVI can.
  const char* container = spec.raw ? "avi" : "matroska";
  if (avformat_alloc_output_context2(&w.format, nullptr, container, file.c_str()) < 0) return "no muxer";
  const AVCodec* videoCodec = avcodec_find_encoder(spec.raw ? AV_CODEC_ID_RAWVIDEO : AV_CODEC_ID_FFV1);
  if (videoCodec == nullptr) return "no video encoder";
  w.videoStream = avformat_new_stream(w.format, nullptr);
  w.video = avcodec_alloc_context3(videoCodec);
  w.video->width = spec.width;
  w.video->height = spec.height;
  w.video->time_base = AVRational{1, spec.fps};
  w.video->framerate = AVRational{spec.fps, 1};
  // Both are RGB formats, so no colour is lost to chroma subsampling.
  w.video->pix_fmt = spec.raw ? AV_PIX_FMT_BGR24 : AV_PIX_FMT_0RGB32;
  // Some containers keep codec setup data in their header. The encoder must know this before it is
  // opened.
  if (w.format->oformat->flags & AVFMT_GLOBALHEADER) w.video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (avcodec_open2(w.video, videoCodec, nullptr) < 0) return "cannot open the video encoder";
  // Copied after opening, since opening can fill in setup data that the file header needs.
  avcodec_parameters_from_context(w.videoStream->codecpar, w.video);
  w.videoStream->time_base = w.video->time_base;

  if (spec.sound) {
    const AVCodec* audioCodec = avcodec_find_encoder(AV_CODEC_ID_PCM_S16LE);
    w.audioStream = avformat_new_stream(w.format, nullptr);
    w.audio = avcodec_alloc_context3(audioCodec);
    w.audio->sample_fmt = AV_SAMPLE_FMT_S16;
    w.audio->sample_rate = spec.soundFrequency;
    av_channel_layout_default(&w.audio->ch_layout, 1);
    w.audio->time_base = AVRational{1, spec.soundFrequency};
    if (avcodec_open2(w.audio, audioCodec, nullptr) < 0) return "cannot open the pcm encoder";
    avcodec_parameters_from_context(w.audioStream->codecpar, w.audio);
    w.audioStream->time_base = w.audio->time_base;
  }
  if (avio_open(&w.format->pb, file.c_str(), AVIO_FLAG_WRITE) < 0) return "cannot create " + file.string();
  if (avformat_write_header(w.format, nullptr) < 0) return "cannot write the header";

  AVFrame* frame = av_frame_alloc();
  frame->format = w.video->pix_fmt;
  frame->width = spec.width;
  frame->height = spec.height;
  av_frame_get_buffer(frame, 0);
  SwsContext* scaler = sws_getContext(spec.width, spec.height, AV_PIX_FMT_RGBA, spec.width, spec.height,
                                      w.video->pix_fmt, SWS_POINT, nullptr, nullptr, nullptr);
  std::vector<uint8_t> rgba(static_cast<size_t>(spec.width) * spec.height * 4);
  bool ok = true;
  for (int i = 0; i < spec.frames && ok; ++i) {
    const Color32 c = ColorOf(i);
    for (size_t p = 0; p < rgba.size(); p += 4) rgba[p] = c.r, rgba[p + 1] = c.g, rgba[p + 2] = c.b, rgba[p + 3] = 255;
    // The encoder may still hold the previous picture's buffer. This gives the frame its own copy
    // before it is painted over.
    av_frame_make_writable(frame);
    const uint8_t* source[1] = {rgba.data()};
    const int stride[1] = {spec.width * 4};
    sws_scale(scaler, source, stride, 0, spec.height, frame->data, frame->linesize);
    // Counted in units of 1 / fps, so the index is the time stamp.
    frame->pts = i;
    ok = w.Send(w.video, w.videoStream, frame);
  }
  sws_freeContext(scaler);
  av_frame_free(&frame);
  ok = ok && w.Send(w.video, w.videoStream, nullptr);
  if (spec.sound && ok) {
    // As long as the pictures last: 8000 * 10 / 10 = 8000 samples, one second, with the default
    // numbers.
    const int total = spec.soundFrequency * spec.frames / spec.fps;
    AVFrame* samples = av_frame_alloc();
    samples->format = AV_SAMPLE_FMT_S16;
    samples->sample_rate = spec.soundFrequency;
    av_channel_layout_default(&samples->ch_layout, 1);
    for (int at = 0; at < total && ok; at += 1000) {
      // The last block takes what is left.
      samples->nb_samples = std::min(1000, total - at);
      av_frame_get_buffer(samples, 0);
      auto* data = reinterpret_cast<int16_t*>(samples->data[0]);
      for (int k = 0; k < samples->nb_samples; ++k) {
        // The phase comes from the position in the whole track, so blocks join without a jump.
        data[k] = static_cast<int16_t>(8000 * std::sin(2 * M_PI * 440 * (at + k) / spec.soundFrequency));
      }
      samples->pts = at;
      ok = w.Send(w.audio, w.audioStream, samples);
      av_frame_unref(samples);
      // The unref above drops the buffer and resets the fields, so they are set again before the
      // next buffer is allocated.
      samples->format = AV_SAMPLE_FMT_S16;
      samples->sample_rate = spec.soundFrequency;
      av_channel_layout_default(&samples->ch_layout, 1);
    }
    av_frame_free(&samples);
    ok = ok && w.Send(w.audio, w.audioStream, nullptr);
  }
  if (!ok) return "cannot encode the clip";
  if (av_write_trailer(w.format) < 0) return "cannot finish the file";
  return {};
}

std::vector<PacketSpan> VideoPackets(const std::filesystem::path& file) {
  std::vector<PacketSpan> spans;
  AVFormatContext* format = nullptr;
  // A file that cannot be opened gives an empty list.
  if (avformat_open_input(&format, file.c_str(), nullptr, nullptr) < 0) return spans;
  // Negative when there is no video stream. No packet matches then, and the list stays empty.
  const int video = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  AVPacket* packet = av_packet_alloc();
  while (av_read_frame(format, packet) >= 0) {
    if (packet->stream_index == video) spans.push_back({packet->pos, packet->size});
    av_packet_unref(packet);
  }
  av_packet_free(&packet);
  avformat_close_input(&format);
  return spans;
}

}  // namespace engine::testing
