#pragma once
// The frames of a sprite animation, their rate and the stopped and paused looks. The frame count and interval are
// stored by CaculateAnimationInfo, so it must run after the frames or the rate changed.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/ui/UITexture.h"

class SpriteAnimationData : public engine::Behaviour {
  ENGINE_TYPE(SpriteAnimationData, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  int fpsCountPerSecond = 12;
  int spriteCount = 0;
  std::string animationLength;
  float frameInterval = 0;
  std::shared_ptr<engine::UITexture> stopSprite;
  std::shared_ptr<engine::UITexture> pauseSprite;
  std::vector<std::shared_ptr<engine::UITexture>> spriteList;

  // Null for a number outside the list.
  std::shared_ptr<engine::UITexture> operator[](int index) const;
  void CaculateAnimationInfo();
  float length() const { return length_; }

 private:
  float length_ = 0;
};
