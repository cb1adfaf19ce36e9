/*
 * Runs one worker thread per decoder: it opens the file, makes a full pass for the sound and the
 * picture count, publishes the info, then decodes pictures into a short queue until told to stop.
 * The owner and the worker share the queue, info, error and flags under mutex_; wake_ tells the
 * worker of free room, a restart or a stop. The libav state in context_ belongs to the worker
 * alone until the destructor has joined it. A failed open sets error_ and ends the worker, while a
 * later picture error only ends the stream.
 */
#include "engine/video/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <cmath>
#include <cstring>
#include <mutex>
#include <utility>

namespace engine {
namespace {

static_assert(sizeof(Color32) == 4, "video frames are copied as packed RGBA");
// Bounds memory, since the worker blocks when the queue is full. A 1920x1080 frame takes 1920 *
// 1080 * 4 = 8,294,400 bytes, so four hold about 33 MB.
constexpr std::size_t kQueueFrames = 4;

std::string AvError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

// A picture stream whose declared size the player refuses, or none.
const AVCodecParameters* OversizedPictures(const AVFormatContext* format) {
  // Looks at all streams, not just the one chosen for decoding. A side of exactly kMaxSide passes.
  for (unsigned i = 0; i < format->nb_streams; ++i) {
    const AVCodecParameters* p = format->streams[i]->codecpar;
    if (p->codec_type == AVMEDIA_TYPE_VIDEO && (p->width > VideoDecoder::kMaxSide || p->height > VideoDecoder::kMaxSide))
      return p;
  }
  return nullptr;
}

std::string SizeRefusal(const std::filesystem::path& file, int width, int height) {
  const std::string cap = std::to_string(VideoDecoder::kMaxSide);
  return "Video " + file.string() + " is " + std::to_string(width) + "x" + std::to_string(height) +
         ", larger than the " + cap + "x" + cap + " pictures the player shows";
}

// Opens the file for reading with the local-file protocol only. Sizes the header declares are checked before any
// picture is decoded, so an oversized stream is refused for what it is rather than failing somewhere inside.
int OpenInput(AVFormatContext** format, const std::filesystem::path& file, std::string* sizeError = nullptr) {
  AVDictionary* options = nullptr;
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  // The explicit prefix keeps a file name that contains a colon from being read as a protocol.
  const std::string url = "file:" + file.string();
  int result = avformat_open_input(format, url.c_str(), nullptr, &options);
  av_dict_free(&options);
  if (result < 0) return result;
  if (const AVCodecParameters* p = OversizedPictures(*format); p != nullptr && sizeError != nullptr) {
    *sizeError = SizeRefusal(file, p->width, p->height);
    // The format stays open here and after a failed stream search; the caller closes it. A failed
    // avformat_open_input leaves it null, which is harmless to close.
    return AVERROR_INVALIDDATA;
  }
  return avformat_find_stream_info(*format, nullptr);
}

// Owns the codec context but not the format. The parameters are copied into the context, so it may
// outlive the format, as it does in both places that use it. A failed Open needs no cleanup,
// because freeing a null context does nothing.
struct Codec {
  AVCodecContext* context = nullptr;
  int stream = -1;
  ~Codec() { avcodec_free_context(&context); }
  int Open(AVFormatContext* format, AVMediaType type) {
    const AVCodec* decoder = nullptr;
    stream = av_find_best_stream(format, type, -1, -1, &decoder, 0);
    if (stream < 0) return stream;
    if (decoder == nullptr) return AVERROR_DECODER_NOT_FOUND;
    context = avcodec_alloc_context3(decoder);
    if (context == nullptr) return AVERROR(ENOMEM);
    int result = avcodec_parameters_to_context(context, format->streams[stream]->codecpar);
    if (result < 0) return result;
    context->thread_count = 1;  // this worker is the decoding thread
    return avcodec_open2(context, decoder, nullptr);
  }
};

}  // namespace

struct VideoDecoder::Context {
  AVFormatContext* format = nullptr;
  Codec video;
  SwsContext* scaler = nullptr;
  AVFrame* frame = av_frame_alloc();
  AVPacket* packet = av_packet_alloc();
  std::vector<std::uint8_t> rgba;
  int nextIndex = 0;
  double frameRate = 0;
  ~Context() {
    sws_freeContext(scaler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avformat_close_input(&format);
  }
};

VideoDecoder::VideoDecoder(std::filesystem::path file) : file_(std::move(file)) {
  // Problems reach the game as the player's error; the library's own chatter about odd files stays quiet.
  static std::once_flag quiet;
  std::call_once(quiet, [] { av_log_set_level(AV_LOG_FATAL); });
  // Started in the body, not the initializer list: context_ is declared after worker_, so its null
  // initializer could otherwise overwrite what the worker had stored.
  worker_ = std::thread([this] { Run(); });
}

VideoDecoder::~VideoDecoder() {
  {
    // Setting the flag under the lock means the worker cannot miss it between testing its wait
    // condition and going to sleep. The context is deleted only after the join, because the worker
    // uses it without a lock.
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
  delete context_;
}

std::optional<VideoInfo> VideoDecoder::TakeInfo() {
  std::lock_guard lock(mutex_);
  // Hands the info over once and leaves the member empty; a plain move would leave an optional
  // that still claims a value.
  return std::exchange(info_, std::nullopt);
}

std::optional<std::string> VideoDecoder::Error() {
  std::lock_guard lock(mutex_);
  return error_;
}

std::optional<VideoFrame> VideoDecoder::PopFrame() {
  std::optional<VideoFrame> frame;
  {
    std::lock_guard lock(mutex_);
    if (frames_.empty()) return std::nullopt;
    frame = std::move(frames_.front());
    frames_.pop_front();
  }
  // The worker may be waiting for room in the queue.
  wake_.notify_all();
  return frame;
}

bool VideoDecoder::HasFrame() {
  std::lock_guard lock(mutex_);
  return !frames_.empty();
}

std::optional<double> VideoDecoder::NextFrameTime() {
  std::lock_guard lock(mutex_);
  if (frames_.empty()) return std::nullopt;
  return frames_.front().time;
}

bool VideoDecoder::Ended() {
  std::lock_guard lock(mutex_);
  // Both parts matter: the worker can finish while decoded frames still wait here. After a failed
  // open this stays false, so callers must look at Error as well.
  return streamEnded_ && frames_.empty();
}

void VideoDecoder::Restart() {
  {
    // Queue, end flag and request change under one lock, so no frame from before the restart can
    // slip in afterwards. The seek itself is left to the worker, which owns the libav objects.
    std::lock_guard lock(mutex_);
    restart_ = true;
    frames_.clear();
    streamEnded_ = false;
  }
  wake_.notify_all();
}

void VideoDecoder::Run() {
  std::string error;
  VideoInfo info;
  if (!Open(error) || !DecodeAudio(info, error)) {
    std::lock_guard lock(mutex_);
    error_ = error;
    return;
  }
  const AVStream* stream = context_->format->streams[context_->video.stream];
  info.width = context_->video.context->width;
  info.height = context_->video.context->height;
  const AVRational rate = av_guess_frame_rate(context_->format, const_cast<AVStream*>(stream), nullptr);
  // A missing or invalid rate falls back to 30, which also keeps the divisions by it below valid.
  info.frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 30.0;
  context_->frameRate = info.frameRate;
  double length = 0;
  // Stream durations count in the stream's time base: 900000 ticks of 1/90000 s are 10 s. The
  // container's duration counts in AV_TIME_BASE units instead.
  if (stream->duration != AV_NOPTS_VALUE) {
    length = static_cast<double>(stream->duration) * av_q2d(stream->time_base);
  } else if (context_->format->duration != AV_NOPTS_VALUE) {
    length = static_cast<double>(context_->format->duration) / AV_TIME_BASE;
  }
  // The counting pass normally supplies this. Failing that, the container's count is used, then
  // the estimate: 10 s at 30 frames per second gives 300.
  if (info.frameCount <= 0) {
    info.frameCount = stream->nb_frames > 0 ? static_cast<long>(stream->nb_frames)
                                            : static_cast<long>(std::lround(length * info.frameRate));
  }
  // The last picture lasts one frame too.
  info.length = std::max(length, static_cast<double>(info.frameCount) / info.frameRate);
  {
    std::lock_guard lock(mutex_);
    info_ = std::move(info);
  }
  DecodeVideo();
}

bool VideoDecoder::Open(std::string& error) {
  // Kept even when opening fails; the destructor frees it.
  context_ = new Context();
  std::string sizeError;
  int result = OpenInput(&context_->format, file_, &sizeError);
  if (!sizeError.empty()) {
    error = sizeError;
    return false;
  }
  if (result < 0) {
    error = "Cannot open video " + file_.string() + ": " + AvError(result);
    return false;
  }
  result = context_->video.Open(context_->format, AVMEDIA_TYPE_VIDEO);
  if (result < 0) {
    error = "No playable video in " + file_.string() + ": " + AvError(result);
    return false;
  }
  const AVCodecContext* c = context_->video.context;
  // Checked again because OpenInput tests the size before avformat_find_stream_info, which can
  // fill it in or change it.
  if (c->width > kMaxSide || c->height > kMaxSide) {
    error = SizeRefusal(file_, c->width, c->height);
    return false;
  }
  if (c->width <= 0 || c->height <= 0) {
    error = "Video " + file_.string() + " has no picture size";
    return false;
  }
  return true;
}

bool VideoDecoder::DecodeAudio(VideoInfo& info, std::string& error) {
  // One pass over the whole file of its own: it counts the pictures (containers often do not say) and decodes the
  // sound, so the picture stream can then be read and restarted alone.
  AVFormatContext* format = nullptr;
  if (OpenInput(&format, file_) < 0) {
    avformat_close_input(&format);
    return true;  // opened once already; a second failure only loses the count and the sound
  }
  const int videoStream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  Codec audio;
  // A missing or undecodable sound stream leaves a silent video, whereas a resampler that cannot
  // be set up below fails the whole open.
  const bool hasAudio = audio.Open(format, AVMEDIA_TYPE_AUDIO) >= 0;
  AVCodecContext* c = audio.context;
  // Mono stays mono and anything wider is mixed down to stereo: 6 channels become 2. The sample
  // rate is kept.
  const int channels = hasAudio ? std::min(2, std::max(1, c->ch_layout.nb_channels)) : 0;
  const int rate = hasAudio && c->sample_rate > 0 ? c->sample_rate : 44100;
  AVChannelLayout outLayout{};
  SwrContext* resampler = nullptr;
  if (hasAudio) {
    av_channel_layout_default(&outLayout, channels);
    const int result = swr_alloc_set_opts2(&resampler, &outLayout, AV_SAMPLE_FMT_S16, rate, &c->ch_layout,
                                           c->sample_fmt, rate, 0, nullptr);
    if (result < 0 || swr_init(resampler) < 0) {
      swr_free(&resampler);
      avformat_close_input(&format);
      error = "Cannot convert the sound of " + file_.string();
      return false;
    }
  }
  // Counts single values over all channels: 600 s * 44100 * 2 = 52,920,000 for stereo.
  const auto maxSamples = static_cast<std::size_t>(kMaxAudioSeconds * rate * std::max(1, channels));
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  std::vector<std::int16_t> samples;
  long pictures = 0;
  const auto drain = [&] {
    while (avcodec_receive_frame(c, frame) >= 0) {
      const int room = swr_get_out_samples(resampler, frame->nb_samples);
      // Past the limit, frames are still received but dropped, so the decoder keeps accepting
      // packets. The last frame kept may overshoot the limit; the trim after the loop cuts that
      // off.
      if (room <= 0 || samples.size() > maxSamples) continue;
      const std::size_t at = samples.size();
      // room is an upper bound per channel, so space is reserved first and then cut to what was
      // written: 1024 stereo samples keep 2048 values, and a failed conversion keeps none.
      samples.resize(at + static_cast<std::size_t>(room) * channels);
      auto* out = reinterpret_cast<std::uint8_t*>(samples.data() + at);
      const int got =
          swr_convert(resampler, &out, room, const_cast<const std::uint8_t**>(frame->extended_data), frame->nb_samples);
      samples.resize(at + static_cast<std::size_t>(std::max(0, got)) * channels);
    }
  };
  bool stopped = false;
  while (!stopped && av_read_frame(format, packet) >= 0) {
    // Counts packets without decoding them.
    if (packet->stream_index == videoStream) ++pictures;
    if (hasAudio && packet->stream_index == audio.stream && avcodec_send_packet(c, packet) >= 0) drain();
    av_packet_unref(packet);
    // Checked after each packet so that destroying the decoder need not wait for the rest of a
    // long file.
    std::lock_guard lock(mutex_);
    stopped = stop_;
  }
  if (hasAudio) {
    // A null packet makes the decoder release the frames it still holds back.
    avcodec_send_packet(c, nullptr);
    drain();
    // Rounded down to whole groups of channels, so left and right stay paired.
    if (samples.size() > maxSamples) samples.resize(maxSamples - maxSamples % channels);
    info.audioChannels = channels;
    info.audioFrequency = rate;
    info.audio = std::move(samples);
  }
  info.frameCount = pictures;
  av_frame_free(&frame);
  av_packet_free(&packet);
  swr_free(&resampler);
  av_channel_layout_uninit(&outLayout);
  avformat_close_input(&format);
  return true;
}

void VideoDecoder::DecodeVideo() {
  Context& x = *context_;
  AVCodecContext* c = x.video.context;
  const AVStream* stream = x.format->streams[x.video.stream];
  const double timeBase = av_q2d(stream->time_base);
  const int64_t start = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
  const int width = c->width, height = c->height;

  // Converts a decoded picture and queues it; false when the decoder must stop.
  const auto emit = [&]() -> bool {
    if (x.frame->width != width || x.frame->height != height) return true;  // a size change mid-stream is skipped
    // Reuses the scaler while size and pixel format stay the same, and replaces it when the format
    // changes.
    x.scaler = sws_getCachedContext(x.scaler, width, height, static_cast<AVPixelFormat>(x.frame->format), width, height,
                                    AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (x.scaler == nullptr) return true;
    x.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    std::uint8_t* planes[1] = {x.rgba.data()};
    const int strides[1] = {width * 4};
    sws_scale(x.scaler, x.frame->data, x.frame->linesize, 0, height, planes, strides);
    VideoFrame out;
    out.index = x.nextIndex++;
    const int64_t pts = x.frame->best_effort_timestamp;
    // Times are relative to the stream's start: with a start of 9000, a timestamp of 12000 at
    // 1/90000 s per tick gives 0.033 s. Without a timestamp the index decides, so picture 15 at 30
    // frames per second is at 0.5 s.
    out.time = pts != AV_NOPTS_VALUE ? static_cast<double>(pts - start) * timeBase : out.index / x.frameRate;
    out.pixels.resize(static_cast<std::size_t>(width) * height);
    for (int row = 0; row < height; ++row) {  // textures hold the bottom row first
      // Source row 0 of a 1080-row picture lands in row 1079.
      std::memcpy(out.pixels.data() + static_cast<std::size_t>(height - 1 - row) * width,
                  x.rgba.data() + static_cast<std::size_t>(row) * width * 4, static_cast<std::size_t>(width) * 4);
    }
    std::unique_lock lock(mutex_);
    // The wait releases the lock, so the owner can take frames meanwhile. PopFrame, Restart and
    // the destructor each wake it.
    wake_.wait(lock, [&] { return stop_ || restart_ || frames_.size() < kQueueFrames; });
    if (stop_) return false;
    if (restart_) return true;  // dropped; the loop below sees the restart
    frames_.push_back(std::move(out));
    return true;
  };
  // Takes every decoded picture; a decoding error (not a request for more input) ends the stream.
  enum class Drained { More, Stop, Failed };
  const auto drain = [&]() -> Drained {
    while (true) {
      const int got = avcodec_receive_frame(c, x.frame);
      if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) return Drained::More;
      if (got < 0) return Drained::Failed;
      if (!emit()) return Drained::Stop;
      // After a restart the remaining decoded pictures belong to the old position; returning lets
      // the main loop flush them.
      std::lock_guard lock(mutex_);
      if (restart_) return Drained::More;
    }
  };

  while (true) {
    {
      std::lock_guard lock(mutex_);
      if (stop_) return;
      if (restart_) {
        restart_ = false;
        av_seek_frame(x.format, x.video.stream, stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0,
                      AVSEEK_FLAG_BACKWARD);
        // Drops pictures buffered from the old position and takes the decoder out of the draining
        // state that the null packet below puts it in; without this it would refuse new packets
        // after the end.
        avcodec_flush_buffers(c);
        x.nextIndex = 0;
      }
    }
    const int read = av_read_frame(x.format, x.packet);
    bool over = read < 0;
    if (!over && x.packet->stream_index == x.video.stream) {
      const int sent = avcodec_send_packet(c, x.packet);
      av_packet_unref(x.packet);
      const Drained drained = sent < 0 && sent != AVERROR(EAGAIN) ? Drained::Failed : drain();
      if (drained == Drained::Stop) return;
      over = drained == Drained::Failed;
    } else if (!over) {
      av_packet_unref(x.packet);
    }
    if (!over) continue;
    // The end of the file, a damaged picture or a cut-off rest: what decoded plays, then the stream ends. A file
    // whose pictures never decode ends too, so the player can report it instead of waiting for ever.
    avcodec_send_packet(c, nullptr);
    if (drain() == Drained::Stop) return;
    std::unique_lock lock(mutex_);
    // A restart that came in during the final drain has just cleared streamEnded_; setting it now
    // would report an end to a stream about to replay.
    if (restart_) continue;
    streamEnded_ = true;
    // The worker sleeps at the end instead of exiting, so looping needs only a seek, not a new
    // open and sound pass.
    wake_.wait(lock, [&] { return stop_ || restart_; });
    if (stop_) return;
  }
}

}  // namespace engine
