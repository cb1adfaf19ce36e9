#pragma once
// Hands the frame's pointer input to the UI event system: the mouse (buttons as pointers -1, -2, -3, motion and the
// wheel) and every touch by finger id, plus typed text and the editing keys. While fingers are on the screen the
// mouse is left out, so a touch the window system also reports as a mouse press is not pressed twice.
#include "engine/runtime/RuntimeSystem.h"

namespace engine {

class Runtime;

class UiInputForwarder final : public RuntimeSystem {
 public:
  explicit UiInputForwarder(Runtime& runtime);
  // After the input system applied the frame's events, before the event system's own step.
  int Order() const override { return -50; }
  void BeginFrame() override;

  // Makes the forwarder of the runtime (once); a game with a UI calls it at start-up.
  static void Install(Runtime& runtime);

 private:
  Runtime& runtime_;
  bool touchedLastFrame_ = false;
};

}  // namespace engine
