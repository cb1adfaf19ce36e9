#pragma once
// Keeps the UI model current once a frame, after LateUpdate and before drawing: scalers set their factors, root
// canvases cover the screen, rectangles follow their layout fields, and layout groups place their children
// (parents before children). Pointer ray casts bring it up to date first as well. Enabled canvases and layout
// groups register here, so the update never walks the whole scene.
#include <vector>

#include "engine/object/Ref.h"
#include "engine/runtime/RuntimeSystem.h"

namespace engine {

class Canvas;
class LayoutGroup;
class Runtime;

class CanvasUpdate final : public RuntimeSystem {
 public:
  explicit CanvasUpdate(Runtime&) {}
  // The system of the current runtime, made on first use; null without a runtime.
  static CanvasUpdate* current();

  int Order() const override { return -100; }
  void AfterLateUpdate() override { UpdateAll(); }
  void UpdateAll();

  void Register(Canvas* canvas);
  void Unregister(Canvas* canvas);
  void Register(LayoutGroup* group);
  void Unregister(LayoutGroup* group);
  // Live enabled canvases, in creation order.
  std::vector<Canvas*> Canvases();

 private:
  std::vector<Ref<Canvas>> canvases_;
  std::vector<Ref<LayoutGroup>> groups_;
};

}  // namespace engine
