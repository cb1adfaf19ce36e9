#pragma once
// A video player on an object: plays a local file or a web address (downloaded through engine/net first) into a
// texture that a raw image or a material can show, with its sound on an audio source or muted. Decoding runs on a
// worker of the player's own; frames, the texture and every event reach the game only on the main loop, in
// Update. Playback runs on real time, so a video goes on while the game is paused.
//   auto* player = object->AddComponent<engine::VideoPlayer>();
//   player->url = "file:///.../clip.mp4";
//   player->loopPointReached.Subscribe([](engine::VideoPlayer&) { ... });
//   player->Play();  rawImage->texture = player->texture();  // each frame, once it is there
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/Ref.h"
#include "engine/object/TypeInfo.h"
#include "engine/runtime/Event.h"

namespace engine {

class AudioClip;
class AudioSource;
class Texture2D;
class VideoDecoder;
class WebRequest;

class VideoPlayer : public Behaviour {
  ENGINE_TYPE(VideoPlayer, Behaviour)
 public:
  enum class VideoSource { VideoClip = 0, Url = 1 };
  ENGINE_NESTED_ENUM(VideoSource, VideoClip, Url)
  enum class VideoAudioOutputMode { None = 0, AudioSource = 1, Direct = 2, APIOnly = 3 };
  ENGINE_NESTED_ENUM(VideoAudioOutputMode, None, AudioSource, Direct, APIOnly)
  static void Reflect(TypeInfo& t);

  VideoSource source = VideoSource::Url;
  // A path under the resources folder (VideoClip source).
  std::string clip;
  // "file:///...", "file://localhost/..." (percent escapes decoded), a plain file path, or an https address (Url
  // source).
  std::string url;
  bool playOnAwake = true;  // start when enabled
  bool isLooping = false;
  float playbackSpeed = 1;
  VideoAudioOutputMode audioOutputMode = VideoAudioOutputMode::AudioSource;

  // The sound goes to the target source of track 0 (AudioSource mode) or to a source of the player's own
  // (Direct mode). The player has one track.
  int controlledAudioTrackCount() const { return 1; }
  void SetTargetAudioSource(int track, AudioSource* target);
  AudioSource* GetTargetAudioSource(int track) const;
  void SetDirectAudioMute(int track, bool mute);
  bool GetDirectAudioMute(int track) const;

  // Opens the source without playing; Play prepares first when needed.
  void Prepare();
  void Play();
  void Pause();
  // Stops, releases the decoder and the texture; the next Play starts from the first frame.
  void Stop();

  bool isPrepared() const { return prepared_; }
  bool isPlaying() const { return playing_; }
  bool isPaused() const { return paused_; }
  // The shown frame (-1 before the first), the number of frames the file declares, the position in seconds.
  long frame() const { return frame_; }
  unsigned long frameCount() const { return frameCount_; }
  double time() const { return clock_; }
  double length() const { return length_; }
  double frameRate() const { return frameRate_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Holds the shown frame; none until the first frame and after Stop.
  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  const std::string& lastError() const { return lastError_; }

  Event<VideoPlayer&> prepareCompleted;
  Event<VideoPlayer&> started;
  Event<VideoPlayer&> frameReady;
  // The end of the video was reached (each lap when looping).
  Event<VideoPlayer&> loopPointReached;
  Event<VideoPlayer&, const std::string&> errorReceived;

  VideoPlayer();
  ~VideoPlayer() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  std::optional<std::string> ResolveFile(std::string& error);
  void Fail(const std::string& message);
  void OpenFile(const std::string& path);
  void StartSound();
  AudioSource* SoundTarget();

  std::unique_ptr<VideoDecoder> decoder_;
  std::shared_ptr<WebRequest> download_;
  std::string openedSource_;
  std::shared_ptr<Texture2D> texture_;
  std::shared_ptr<AudioClip> sound_;
  Ref<AudioSource> target_;
  Ref<AudioSource> direct_;
  bool directMute_ = false;
  bool prepared_ = false, playing_ = false, paused_ = false, wantPlay_ = false;
  long frame_ = -1;
  unsigned long frameCount_ = 0;
  double clock_ = 0, length_ = 0, frameRate_ = 0, lastFrameTime_ = 0;
  int width_ = 0, height_ = 0;
  std::string lastError_;
};

}  // namespace engine
