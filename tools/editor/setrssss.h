#pragma once
// Picks a start-up resolution from the screen's diagonal in inches. A screen that reports no dots per inch keeps
// its resolution.
#include "engine/object/Component.h"

class setrssss : public engine::Behaviour {
  ENGINE_TYPE(setrssss, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}
  void Start() override;
  // The resolution chosen for a screen; false when the screen reports 0 dots per inch.
  static bool Choose(int width, int height, float dpi, int& outWidth, int& outHeight);
};
