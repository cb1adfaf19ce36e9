#pragma once
// Keeps the UI model current once a frame, after LateUpdate and before drawing: scalers set their factors, root
// canvases cover the screen, rectangles follow their layout fields, and layout groups place their children
// (parents before children). Pointer ray casts bring it up to date first as well.
#include "engine/runtime/RuntimeSystem.h"

namespace engine {

class CanvasUpdate final : public RuntimeSystem {
 public:
  explicit CanvasUpdate(Runtime&) {}
  int Order() const override { return -100; }
  void AfterLateUpdate() override { UpdateAll(); }
  void UpdateAll();
};

}  // namespace engine
