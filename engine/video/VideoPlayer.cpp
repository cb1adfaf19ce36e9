/*
 * Plays a video as a small state machine that Update moves along. Prepare starts a download or
 * opens a decoder; Update turns a finished download into a local file, takes the decoder's header,
 * then advances the clock and copies due frames into the texture. A Play that comes before the
 * header only leaves a wish in wantPlay_, which Update fulfils later. Stop and Fail both drop the
 * decoder and the download and clear the four state flags.
 */
#include "engine/video/VideoPlayer.h"

#include <chrono>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Digest.h"
#include "engine/core/Log.h"
#include "engine/device/Files.h"
#include "engine/net/FileUrl.h"
#include "engine/net/WebRequest.h"
#include "engine/object/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/video/VideoDecoder.h"

#include <utility>

namespace engine {

void VideoPlayer::Reflect(TypeInfo& t) {
  t.Field("source", &VideoPlayer::source);
  t.Field("clip", &VideoPlayer::clip);
  t.Field("url", &VideoPlayer::url);
  t.Field("playOnAwake", &VideoPlayer::playOnAwake);
  t.Field("isLooping", &VideoPlayer::isLooping);
  t.Field("playbackSpeed", &VideoPlayer::playbackSpeed);
  t.Field("audioOutputMode", &VideoPlayer::audioOutputMode);
  t.Field("targetAudioSource", &VideoPlayer::target_);
  t.Method("Play", &VideoPlayer::Play);
  t.Method("Pause", &VideoPlayer::Pause);
  t.Method("Stop", &VideoPlayer::Stop);
}

// Defined here, where VideoDecoder is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetTargetAudioSource(int track, AudioSource* target) {
  if (track == 0) target_ = target;
}

AudioSource* VideoPlayer::GetTargetAudioSource(int track) const { return track == 0 ? target_.Get() : nullptr; }

void VideoPlayer::SetDirectAudioMute(int track, bool mute) {
  if (track != 0) return;
  // Kept even while no source exists yet; SoundTarget applies it when it creates one.
  directMute_ = mute;
  if (AudioSource* own = direct_.Get()) own->mute = mute;
}

bool VideoPlayer::GetDirectAudioMute(int track) const { return track == 0 && directMute_; }

// Gives the source for the current output mode. Direct mode adds a source to the object on first
// use, so calling this can change the object; None and APIOnly give null, which callers take as no
// sound.
AudioSource* VideoPlayer::SoundTarget() {
  switch (audioOutputMode) {
    case VideoAudioOutputMode::AudioSource: return target_.Get();
    case VideoAudioOutputMode::Direct:
      if (!direct_) {
        direct_ = gameObject()->AddComponent<AudioSource>();
        direct_->playOnAwake = false;
        direct_->mute = directMute_;
      }
      return direct_.Get();
    default: return nullptr;
  }
}

// Clears the state before raising the event, so a handler already sees a stopped player. The
// texture is left alone, so the last picture stays available.
void VideoPlayer::Fail(const std::string& message) {
  lastError_ = message;
  Log::Error("VideoPlayer: " + message, gameObject()->name());
  decoder_.reset();
  download_.reset();
  prepared_ = playing_ = paused_ = wantPlay_ = false;
  errorReceived.Invoke(*this, message);
}

// A clip "intro.mp4" becomes resources/intro.mp4 under the assets folder, and a url that is not a
// file URL is taken as a path unchanged. None means the file URL could not be converted, with the
// reason in `error`.
std::optional<std::string> VideoPlayer::ResolveFile(std::string& error) {
  if (source == VideoSource::VideoClip) return (Runtime::Current().AssetsDir() / "resources" / clip).string();
  if (!FileUrl::IsFileUrl(url)) return url;
  if (auto path = FileUrl::ToPath(url, &error)) return path->string();
  return std::nullopt;
}

void VideoPlayer::OpenFile(const std::string& path) {
  texture_.reset();
  frame_ = -1;
  clock_ = 0;
  decoder_ = std::make_unique<VideoDecoder>(path);
}

void VideoPlayer::Prepare() {
  const std::string wanted = source == VideoSource::VideoClip ? clip : url;
  // Asking again for the source already open or downloading changes nothing, so Play can call this
  // each time without restarting the work.
  if ((decoder_ || download_) && wanted == openedSource_) return;
  // Must come before openedSource_ is set, because Stop clears it.
  Stop();
  openedSource_ = wanted;
  lastError_.clear();
  if (wanted.empty()) {
    Fail("no video source set");
    return;
  }
  // A web source is not prepared on return: Update picks the download up when it is done.
  if (source == VideoSource::Url && (url.starts_with("https://") || url.starts_with("http://"))) {
    download_ = WebRequest::Get(url);
    download_->Send();
    return;
  }
  std::string error;
  if (auto file = ResolveFile(error)) {
    OpenFile(*file);
  } else {
    Fail("cannot open " + url + ": " + error);
  }
}

void VideoPlayer::Play() {
  if (playing_ && paused_) {
    paused_ = false;
    if (AudioSource* target = SoundTarget()) target->UnPause();
    return;
  }
  if (playing_) return;
  Prepare();
  // Set after Prepare, which may call Stop and so clear the wish.
  wantPlay_ = true;
  if (prepared_) {
    playing_ = true;
    paused_ = false;
    StartSound();
    started.Invoke(*this);
  }
}

void VideoPlayer::Pause() {
  if (!playing_ || paused_) return;
  paused_ = true;
  if (AudioSource* target = SoundTarget()) target->Pause();
}

void VideoPlayer::Stop() {
  if (playing_ || decoder_) {
    // Does not use SoundTarget, which in Direct mode would create a source merely to stop it.
    if (AudioSource* target = audioOutputMode == VideoAudioOutputMode::AudioSource ? target_.Get() : direct_.Get()) {
      // The source is stopped only while it still holds this player's clip, so a sound that other
      // code has put there plays on.
      if (sound_ && target->clip == sound_) target->Stop();
    }
  }
  decoder_.reset();
  download_.reset();
  openedSource_.clear();
  texture_.reset();
  sound_.reset();
  prepared_ = playing_ = paused_ = wantPlay_ = false;
  frame_ = -1;
  clock_ = 0;
}

void VideoPlayer::StartSound() {
  AudioSource* target = SoundTarget();
  if (target == nullptr || !sound_) return;
  target->clip = sound_;
  // The sound does not loop by itself: Update starts it again with each lap, which keeps it in
  // step with the picture.
  target->loop = false;
  target->Play();
}

void VideoPlayer::OnEnable() {
  // A player with no source set stays quiet here instead of reporting an error through Prepare.
  if (playOnAwake && !(source == VideoSource::VideoClip ? clip : url).empty()) Play();
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::Update() {
  if (download_ && download_->isDone()) {
    // Taken out of download_ first, so the result is handled once, while the local pointer keeps
    // the request alive for its address and data.
    auto request = std::exchange(download_, nullptr);
    if (!request->error().empty()) {
      Fail("cannot download " + request->url() + ": " + request->error());
      return;
    }
    const auto folder = Runtime::Current().GetDevice().TemporaryCachePath();
    // The name depends on the address alone, so the same address gives the same file name each
    // time.
    const auto file = folder / ("video-" + Digest::Sha1Hex(request->url()).substr(0, 16));
    std::string error;
    if (!Files::CreateDirectory(folder, &error) || !Files::WriteAllBytes(file, request->data(), &error)) {
      Fail(error);
      return;
    }
    OpenFile(file.string());
  }
  if (!decoder_) return;
  if (auto error = decoder_->Error()) {
    Fail(*error);
    return;
  }
  // Headless, the game's frames outrun the decoder: the player waits for it (a bounded time), so what shows
  // depends on game time only, the same on a fast or a slow machine.
  const bool waitForDecoder = Runtime::Current().Options().headless;
  // Outside headless mode the loop condition is false at once, so this returns without waiting or
  // calling `ready`. The limit uses the steady clock, since game time stands still during the
  // wait.
  auto waitFor = [&](auto ready, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (waitForDecoder && !ready() && !decoder_->Error() && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  };
  if (!prepared_) {
    // Taking the header empties it: wait only when it was not there yet, or a header already read is lost.
    auto info = decoder_->TakeInfo();
    if (!info) waitFor([&] { return (info = decoder_->TakeInfo()).has_value(); }, std::chrono::seconds(5));
    if (auto error = decoder_->Error()) {
      Fail(*error);
      return;
    }
    // The header has not arrived yet; the next Update asks again.
    if (!info) return;
    prepared_ = true;
    width_ = info->width;
    height_ = info->height;
    frameRate_ = info->frameRate;
    // A negative count becomes 0; cast directly, -1 would turn into a huge unsigned number.
    frameCount_ = static_cast<unsigned long>(std::max(0L, info->frameCount));
    length_ = info->length;
    if (!info->audio.empty()) {
      // The samples of all channels lie in one array: 96000 samples in 2 channels make 48000
      // frames.
      const int frames = static_cast<int>(info->audio.size() / static_cast<size_t>(info->audioChannels));
      sound_ = AudioClip::Create(gameObject()->name() + " sound", frames, info->audioChannels, info->audioFrequency);
      sound_->SetData(std::move(info->audio));
    }
    prepareCompleted.Invoke(*this);
    // The handler just called may have started or stopped the player itself, so both states are
    // tested again.
    if (wantPlay_ && !playing_ && decoder_) {
      playing_ = true;
      StartSound();
      started.Invoke(*this);
    }
  }
  if (!playing_ || paused_ || !decoder_) return;

  // The clock waits while the worker is behind, so no frame is skipped for a slow decode.
  waitFor([&] { return decoder_->HasFrame() || decoder_->Ended(); }, std::chrono::seconds(1));
  if (decoder_->HasFrame() || decoder_->Ended())
    clock_ += static_cast<double>(Time::unscaledDeltaTime()) * playbackSpeed;
  std::optional<VideoFrame> shown;
  // Pops every frame that is due and keeps the last. With the clock at 0.10 and frames at 0.04,
  // 0.08 and 0.12, the first two are popped, 0.08 is shown and 0.12 waits. While frame_ is -1, the
  // first frame is taken even if its time is still ahead.
  while (auto next = decoder_->NextFrameTime()) {
    if (*next > clock_ && (shown || frame_ >= 0)) break;
    shown = decoder_->PopFrame();
  }
  if (shown) {
    if (!texture_) texture_ = std::make_shared<Texture2D>(width_, height_, TextureFormat::RGBA32, false);
    texture_->SetPixels32(shown->pixels);
    texture_->Apply(false);
    frame_ = shown->index;
    lastFrameTime_ = shown->time;
    frameReady.Invoke(*this);
  }
  if (decoder_->Ended() && frame_ < 0) {
    // Cut off or damaged before its first picture: nothing will ever show, so the play ends as a failure.
    Fail("no picture could be decoded from " + openedSource_);
    return;
  }
  // The last picture stays up for its full length: at 25 frames a second, one shown at 3.96 ends
  // the video at 4.00. With no known rate, the end comes as soon as the clock reaches that
  // picture's time.
  const double frameLength = frameRate_ > 0 ? 1.0 / frameRate_ : 0;
  if (decoder_->Ended() && frame_ >= 0 && clock_ >= lastFrameTime_ + frameLength) {
    if (isLooping) {
      decoder_->Restart();
      clock_ = 0;
      // Marks that this lap has shown nothing yet, so its first frame is taken at once and the end
      // test above cannot pass on the old lastFrameTime_.
      frame_ = -1;
      StartSound();
    } else {
      playing_ = false;
      wantPlay_ = false;
    }
    // Raised after the state is updated, so at the end of a single play a handler sees isPlaying
    // already false.
    loopPointReached.Invoke(*this);
  }
}

}  // namespace engine
