/*
 * Drives a video player, the raw image showing its picture and the state components from one path.
 * SetVideoFilePath stores the path and calls PlayVideo, which starts or stops the player;
 * FreshState, also run by every Update, then picks the texture to show. preVideoFilePath holds the
 * path last started and is what prevents a restart. Muting goes separately, through the audio
 * sources of the player's tracks.
 */
#include "promotion/game/PromotVideoPlayer.h"

#include <filesystem>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/net/FileUrl.h"
#include "engine/object/GameObject.h"
#include "engine/render/Texture2D.h"
#include "promotion/library/PromotDebug.h"

namespace Vorbel {

void PromotVideoPlayerStates::Reflect(engine::TypeInfo& t) {
  t.Field("availableBehaviours", &PromotVideoPlayerStates::availableBehaviours)
      .Field("unAvailableBehaviours", &PromotVideoPlayerStates::unAvailableBehaviours)
      .Field("availableItems", &PromotVideoPlayerStates::availableItems)
      .Field("unAvailableItems", &PromotVideoPlayerStates::unAvailableItems);
}

// FreshState calls this on every frame, so the comparisons keep unchanged entries from being set
// again and again. The unavailable lists come second: an entry in both lists ends up as they say.
void PromotVideoPlayerStates::SetTargetState(bool available) {
  auto enable = [](const std::vector<engine::Ref<engine::Behaviour>>& list, bool on) {
    for (const auto& b : list)
      if (b && b->enabled() != on) b->SetEnabled(on);
  };
  auto show = [](const std::vector<engine::Ref<engine::GameObject>>& list, bool on) {
    for (const auto& o : list)
      if (o && o->activeSelf() != on) o->SetActive(on);
  };
  enable(availableBehaviours, available);
  enable(unAvailableBehaviours, !available);
  show(availableItems, available);
  show(unAvailableItems, !available);
}

void PromotVideoPlayer::Reflect(engine::TypeInfo& t) {
  t.Field("_mute", &PromotVideoPlayer::_mute)
      .Field("videoFilePath", &PromotVideoPlayer::videoFilePath)
      .Field("loadFaceAnimation", &PromotVideoPlayer::loadFaceAnimation)
      .Field("videoRawImage", &PromotVideoPlayer::videoRawImage)
      .Field("videoCtrl", &PromotVideoPlayer::videoCtrl)
      .Field("playerState", &PromotVideoPlayer::playerState)
      .Field("empty_VideoTexture", &PromotVideoPlayer::empty_VideoTexture);
  t.Method("SetVideoFilePath", &PromotVideoPlayer::SetVideoFilePath).Method("PlayVideo", &PromotVideoPlayer::PlayVideo);
}

void PromotVideoPlayer::Awake() {
  // The sound setting is applied before the enabled check, so a disabled component still passes
  // its authored _mute to the player.
  SetMute(videoCtrl.Get(), _mute);
  if (!enabled()) return;
  if (videoCtrl && !videoCtrl->playOnAwake) videoCtrl->playOnAwake = true;
  FreshState();
}

void PromotVideoPlayer::SetVideoFilePath(const std::string& path) {
  videoFilePath = path;
  PlayVideo();
}

void PromotVideoPlayer::FreshState() {
  if (!empty_VideoTexture) empty_VideoTexture = engine::Texture2D::BlackTexture();
  const bool hasPath = !videoFilePath.empty();
  // The player's texture is shown only while it is playing. Once it stops, the next Update puts
  // the empty texture back, although the available looks stay on as long as the path is set.
  if (hasPath && videoCtrl && videoCtrl->isPlaying() && videoCtrl->texture())
    SetTexture(videoCtrl->texture());
  else
    SetTexture(empty_VideoTexture);
  SetTargetState(hasPath);
}

void PromotVideoPlayer::PlayVideo() {
  FreshState();
  if (videoFilePath.empty()) {
    // Forgetting the last path lets the same video start again after a stop. Without this, setting
    // "a.mp4", then an empty path, then "a.mp4" would return early at the comparison below and
    // leave the player stopped.
    preVideoFilePath.clear();
    if (videoCtrl) videoCtrl->Stop();
    SetTexture(empty_VideoTexture);
    return;
  }
  if (videoFilePath == preVideoFilePath) return;  // the running video goes on
  // Which video a view started, for checking.
  PromotDebug::PrintMessage("Promot video: " + std::filesystem::path(videoFilePath).filename().string(), gameObject());
  if (loadFaceAnimation) loadFaceAnimation->StartTween();
  // Takes the former picture off the image; FreshState brings the player's texture in on a later
  // frame.
  SetTexture(empty_VideoTexture);
  if (videoCtrl) {
    // The file's address in full: a relative path would read as a host, and a "%" or "#" in it as an escape.
    std::error_code error;
    const std::filesystem::path file = std::filesystem::absolute(videoFilePath, error);
    // When the absolute path cannot be worked out, the path is used as given.
    videoCtrl->url = engine::FileUrl::FromPath(error ? std::filesystem::path(videoFilePath) : file);
    videoCtrl->Play();
  }
  preVideoFilePath = videoFilePath;
}

void PromotVideoPlayer::SetTexture(const std::shared_ptr<engine::UITexture>& texture) {
  if (videoRawImage && videoRawImage->texture != texture) videoRawImage->texture = texture;
}

void PromotVideoPlayer::SetTargetState(bool available) {
  for (const auto& state : playerState)
    if (state) state->SetTargetState(available);
}

// An unchanged value does not reach the audio sources; FreshMuteState applies the stored one
// regardless.
void PromotVideoPlayer::mute(bool value) {
  if (value == _mute) return;
  _mute = value;
  SetMute(videoCtrl.Get(), _mute);
}

namespace {
// The player whose sound can be muted, or null with the error.
bool CanMute(engine::VideoPlayer* player) {
  if (!player) {
    PromotDebug::LogError(" -> Null videoCtrl gameobject ");
    return false;
  }
  const auto mode = player->audioOutputMode;
  // Only these two modes pass, because muting works on AudioSource objects; any other mode is
  // logged and left alone.
  if (mode != engine::VideoPlayer::VideoAudioOutputMode::None &&
      mode != engine::VideoPlayer::VideoAudioOutputMode::AudioSource) {
    PromotDebug::LogError(player->gameObject()->name() + " -> Error videoCtrl.audioOutputMode of " +
                              std::string(engine::EnumName(mode)),
                          player->gameObject());
    return false;
  }
  return true;
}
}  // namespace

void PromotVideoPlayer::SetMute(engine::VideoPlayer* player, bool flag) {
  if (!CanMute(player)) return;
  // Each controlled track can have its own source, so all are set; tracks without one are skipped.
  for (int track = 0; track < player->controlledAudioTrackCount(); ++track)
    if (engine::AudioSource* source = player->GetTargetAudioSource(track)) source->mute = flag;
}

// The first track that has a source answers for the whole player, which fits SetMute giving all of
// them the same flag. A rejected player or one without sources counts as not muted.
bool PromotVideoPlayer::GetMute(engine::VideoPlayer* player) {
  if (!CanMute(player)) return false;
  for (int track = 0; track < player->controlledAudioTrackCount(); ++track)
    if (engine::AudioSource* source = player->GetTargetAudioSource(track)) return source->mute;
  return false;
}

}  // namespace Vorbel
