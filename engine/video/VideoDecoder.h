#pragma once
// Decodes a video file on a worker thread of its own: the picture stream into RGBA frames (bottom row first, as
// textures hold them) kept in a short queue, and the first sound stream whole into 16-bit PCM. The main loop only
// takes finished results, so a large or slow file never stalls a frame. A file that cannot be opened, is not a
// video or is damaged ends with an error text, never a crash; only local files are read (no network protocols, so
// a crafted file cannot make the decoder fetch anything).
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

struct VideoFrame {
  int index = 0;    // from 0 in decoding order
  double time = 0;  // presentation time in seconds from the start
  std::vector<Color32> pixels;
};

struct VideoInfo {
  int width = 0, height = 0;
  double frameRate = 0;
  long frameCount = 0;  // from the container, or estimated from the duration
  double length = 0;    // seconds
  // The sound, interleaved 16-bit samples; empty when the file has none.
  int audioChannels = 0, audioFrequency = 0;
  std::vector<std::int16_t> audio;
};

class VideoDecoder {
 public:
  // Limits against hostile files: pictures larger than this or sound longer than this are refused.
  static constexpr int kMaxSide = 4096;
  static constexpr double kMaxAudioSeconds = 600;

  explicit VideoDecoder(std::filesystem::path file);
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  // Set once the file was opened (and its sound decoded); empty before and after a failed open.
  std::optional<VideoInfo> TakeInfo();
  // The error that stopped decoding, once there is one.
  std::optional<std::string> Error();
  // The next decoded frame, when one is ready.
  std::optional<VideoFrame> PopFrame();
  bool HasFrame();
  // The time of the next ready frame.
  std::optional<double> NextFrameTime();
  // Every frame has been taken and the stream is over.
  bool Ended();
  // Starts decoding again from the first frame (for looping); frames not taken yet are dropped.
  void Restart();

 private:
  void Run();
  bool Open(std::string& error);
  bool DecodeAudio(VideoInfo& info, std::string& error);
  void DecodeVideo();

  std::filesystem::path file_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<VideoFrame> frames_;
  std::optional<VideoInfo> info_;
  std::optional<std::string> error_;
  bool streamEnded_ = false;
  bool restart_ = false;
  bool stop_ = false;
  std::thread worker_;

  // Worker-only decoding state (libav objects).
  struct Context;
  Context* context_ = nullptr;
};

}  // namespace engine
