#pragma once
// Frames kept in a data component, played on an image at a rate and speed in real or game time, with a stopped and a
// paused look. A data component whose stored frame count or frame interval is not above 0 plays nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "ui/controls/SpriteAnimationData.h"

class SpriteAnimation : public engine::Behaviour {
  ENGINE_TYPE(SpriteAnimation, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Image> targetGraphic;
  engine::Ref<SpriteAnimationData> spriteDatas;
  bool autoPlay = true;
  int spriteIndex = -1;
  int loop = -1;
  bool ignoreTimeScale = true;
  float speed = 1;

  bool playing() const { return playing_; }
  void Start() override;
  void Update() override;
  void Play() { Play(loop); }
  void Play(int loopTime);
  void Pause();
  void Stop();
  void FreshSprite();

 private:
  bool Playable() const;
  int RawFrame() const;
  float timespan = 0;
  bool playing_ = false;
};
