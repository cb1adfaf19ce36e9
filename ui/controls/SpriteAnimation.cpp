/*
 * Turns accumulated time into a frame number and puts that frame on the target image. While
 * playing, Update adds speed-scaled time to timespan and FreshSprite derives the frame from it, so
 * timespan is the record of progress. Pause keeps it and Play goes on from there; Stop sets it
 * back to 0.
 */
#include "ui/controls/SpriteAnimation.h"

#include <cmath>

#include "engine/core/Strings.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"

void SpriteAnimation::Reflect(engine::TypeInfo& t) {
  t.Field("targetGraphic", &SpriteAnimation::targetGraphic)
      .Field("spriteDatas", &SpriteAnimation::spriteDatas)
      .Field("autoPlay", &SpriteAnimation::autoPlay)
      .Field("spriteIndex", &SpriteAnimation::spriteIndex)
      .Field("loop", &SpriteAnimation::loop)
      .Field("ignoreTimeScale", &SpriteAnimation::ignoreTimeScale)
      .Field("speed", &SpriteAnimation::speed);
  t.Method("Play", static_cast<void (SpriteAnimation::*)()>(&SpriteAnimation::Play))
      .Method("Pause", &SpriteAnimation::Pause)
      .Method("Stop", &SpriteAnimation::Stop)
      .Method("FreshSprite", &SpriteAnimation::FreshSprite);
}

// RawFrame divides by the interval and FreshSprite takes the remainder by the count, so both must
// be above 0 first.
bool SpriteAnimation::Playable() const {
  return spriteDatas && spriteDatas->spriteCount > 0 && spriteDatas->frameInterval > 0;
}

void SpriteAnimation::Start() {
  if (autoPlay)
    Play(loop);
  else
    Stop();
}

void SpriteAnimation::Play(int loopTime) {
  loop = loopTime;
  playing_ = true;
  if (!spriteDatas || !targetGraphic) return;
  const auto& shown = targetGraphic->sprite;
  // Replaces a stopped or paused look at once instead of on the next Update.
  if ((shown && shown == spriteDatas->stopSprite && timespan == 0) || (shown && shown == spriteDatas->pauseSprite))
    FreshSprite();
}

void SpriteAnimation::Pause() {
  playing_ = false;
  if (spriteDatas && spriteDatas->pauseSprite && targetGraphic) targetGraphic->sprite = spriteDatas->pauseSprite;
}

void SpriteAnimation::Stop() {
  timespan = 0;
  spriteIndex = 0;
  playing_ = false;
  if (spriteDatas && spriteDatas->stopSprite && targetGraphic) targetGraphic->sprite = spriteDatas->stopSprite;
}

int SpriteAnimation::RawFrame() const { return static_cast<int>(timespan / spriteDatas->frameInterval); }

void SpriteAnimation::FreshSprite() {
  if (!Playable()) return;
  const int count = spriteDatas->spriteCount;
  // A negative speed drives the time below 0; with 4 frames, raw frame -3 is shown as frame 1.
  int frame = RawFrame();
  while (frame < 0) frame += count;
  frame %= count;
  spriteIndex = frame;
  if (targetGraphic) targetGraphic->sprite = (*spriteDatas)[frame];
}

void SpriteAnimation::Update() {
  if (!playing_ || !Playable()) return;
  timespan += (ignoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime()) * speed;
  FreshSprite();
  // -1 loops endlessly. With 4 frames of 0.25 s and loop 2, raw frame 8 comes at 2 s, 8 / 4
  // reaches 2 and it stops.
  if (loop != -1 && RawFrame() / spriteDatas->spriteCount >= loop) Stop();
}
