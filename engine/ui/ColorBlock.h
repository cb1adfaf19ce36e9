/*
 * Holds one tint per state plus a multiplier and a fade time, and registers each under a text name
 * so that reflection can reach it.
 */
#pragma once
// The tints of a selectable's target graphic in each of its states.
#include "engine/core/Color.h"
#include "engine/object/TypeInfo.h"

namespace engine {

struct ColorBlock {
  ENGINE_RECORD(ColorBlock)
  static void Reflect(TypeInfo& t) {
    t.Field("normalColor", &ColorBlock::normalColor);
    t.Field("highlightedColor", &ColorBlock::highlightedColor);
    t.Field("pressedColor", &ColorBlock::pressedColor);
    t.Field("selectedColor", &ColorBlock::selectedColor);
    t.Field("disabledColor", &ColorBlock::disabledColor);
    t.Field("colorMultiplier", &ColorBlock::colorMultiplier);
    t.Field("fadeDuration", &ColorBlock::fadeDuration);
  }

  Color normalColor = Color::White();
  // Channels run from 0 to 1: 245/255 is about 0.96, slightly darker than white.
  Color highlightedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
  Color pressedColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f};
  Color selectedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
  // The same grey as the pressed tint, but with alpha 128/255, about half transparent.
  Color disabledColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 128.0f / 255.0f};
  float colorMultiplier = 1.0f;
  float fadeDuration = 0.1f;
};

}  // namespace engine
