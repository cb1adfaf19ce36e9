/*
 * Stores the frame count, interval and length derived from the sprite list and the rate, while the
 * index operator checks the list itself, so an outdated count yields null instead of a read past
 * the end.
 */
#include "ui/controls/SpriteAnimationData.h"

#include <cmath>

#include "engine/core/Strings.h"

void SpriteAnimationData::Reflect(engine::TypeInfo& t) {
  t.Field("fpsCountPerSecond", &SpriteAnimationData::fpsCountPerSecond)
      .Field("spriteCount", &SpriteAnimationData::spriteCount)
      .Field("animationLength", &SpriteAnimationData::animationLength)
      .Field("frameInterval", &SpriteAnimationData::frameInterval)
      .Field("stopSprite", &SpriteAnimationData::stopSprite)
      .Field("pauseSprite", &SpriteAnimationData::pauseSprite)
      .Field("spriteList", &SpriteAnimationData::spriteList);
  t.Method("CaculateAnimationInfo", &SpriteAnimationData::CaculateAnimationInfo);
}

std::shared_ptr<engine::UITexture> SpriteAnimationData::operator[](int index) const {
  if (index < 0 || static_cast<size_t>(index) >= spriteList.size()) return nullptr;
  return spriteList[static_cast<size_t>(index)];
}

// The length is not among the reflected fields, so length() gives 0 until this has run.
void SpriteAnimationData::CaculateAnimationInfo() {
  spriteCount = static_cast<int>(spriteList.size());
  if (fpsCountPerSecond <= 0) {
    // No rate: nothing to play (and no division by zero).
    length_ = 0;
    frameInterval = 0;
  } else {
    // Cut to hundredths, not rounded: 10 frames at 12 per second give 83.33, cut to 83, so 0.83
    // seconds.
    length_ = std::trunc(static_cast<float>(spriteCount) * 100.0f / static_cast<float>(fpsCountPerSecond)) / 100.0f;
    frameInterval = 1.0f / static_cast<float>(fpsCountPerSecond);
  }
  animationLength = engine::Strings::ToString(length_) + " seconds";
}
