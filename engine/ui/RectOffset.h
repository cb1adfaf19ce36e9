/*
 * Keeps a whole-number padding for each side, registers them by name for reflection, and adds up
 * opposite sides: left 4 and right 6 give 10.
 */
#pragma once
// Padding inside a layout group's rectangle.
#include "engine/object/TypeInfo.h"

namespace engine {

struct RectOffset {
  ENGINE_RECORD(RectOffset)
  static void Reflect(TypeInfo& t) {
    t.Field("left", &RectOffset::left);
    t.Field("right", &RectOffset::right);
    t.Field("top", &RectOffset::top);
    t.Field("bottom", &RectOffset::bottom);
  }

  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
};

}  // namespace engine
