#pragma once
// Plays a cached promotion video (a file path) on the engine's video player into a raw image, restarting only when
// the path changes; an empty path stops it. Until the player has a picture the image shows `empty_VideoTexture`
// (black when unset), and the state components show the available looks while a path is set.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "promotion/game/PromotVideoPlayerStates.h"
#include "ui/controls/ColorAniamtion.h"

namespace Vorbel {

class PromotVideoPlayer : public engine::Behaviour {
  ENGINE_TYPE(PromotVideoPlayer, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  bool _mute = false;
  std::string preVideoFilePath;
  std::string videoFilePath;
  engine::Ref<ColorAniamtion> loadFaceAnimation;
  engine::Ref<engine::RawImage> videoRawImage;
  engine::Ref<engine::VideoPlayer> videoCtrl;
  std::vector<engine::Ref<PromotVideoPlayerStates>> playerState;
  std::shared_ptr<engine::UITexture> empty_VideoTexture;

  void Awake() override;
  void Update() override { FreshState(); }

  void SetVideoFilePath(const std::string& path);
  void PlayVideo();
  void FreshState();
  void SetTexture(const std::shared_ptr<engine::UITexture>& texture);
  void SetTargetState(bool available);
  bool isPlaying() const { return videoCtrl && videoCtrl->isPlaying(); }
  bool mute() const { return _mute; }
  void mute(bool value);
  void FreshMuteState() { SetMute(videoCtrl.Get(), _mute); }
  static void SetMute(engine::VideoPlayer* player, bool flag);
  static bool GetMute(engine::VideoPlayer* player);
};

}  // namespace Vorbel
