#pragma once
// The sprites a selectable's target image shows in its states (none: the image's own sprite).
#include <memory>

#include "engine/object/TypeInfo.h"
#include "engine/ui/UITexture.h"

namespace engine {

struct SpriteState {
  ENGINE_RECORD(SpriteState)
  static void Reflect(TypeInfo& t) {
    t.Field("highlightedSprite", &SpriteState::highlightedSprite);
    t.Field("pressedSprite", &SpriteState::pressedSprite);
    t.Field("selectedSprite", &SpriteState::selectedSprite);
    t.Field("disabledSprite", &SpriteState::disabledSprite);
  }

  std::shared_ptr<UITexture> highlightedSprite;
  std::shared_ptr<UITexture> pressedSprite;
  std::shared_ptr<UITexture> selectedSprite;
  std::shared_ptr<UITexture> disabledSprite;
};

}  // namespace engine
