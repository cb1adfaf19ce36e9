#pragma once
// A flashing warning lamp: its flare swings to `targetColor` (and optionally a brightness) and back without end,
// on tweens, so it keeps flashing while the game is paused.
#include "engine/core/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/LensFlare.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"

class AlarmLamp : public engine::Behaviour {
  ENGINE_TYPE(AlarmLamp, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  float tweenTime = 0.3f;
  engine::Ease tweenEase = engine::Ease::InOutSine;
  engine::LoopType tweenLoopType = engine::LoopType::Yoyo;
  engine::Ref<engine::LensFlare> light;
  engine::Color targetColor = engine::Color::Red();
  bool tweenBrightness = false;
  float targetBrightness = 0;

  void TweenAlarm();
  void StopTweenAlarm();
  void Start() override { TweenAlarm(); }
};
