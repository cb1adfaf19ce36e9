#pragma once
// Keeps the UI model current once a frame, after LateUpdate and before drawing: scalers set their factors, root
// canvases cover the screen, rectangles follow their layout fields, and layout groups place their children
// (parents before children). Pointer ray casts bring it up to date first as well. Enabled canvases and layout
// groups register here, so the update never walks the whole scene.
#include <cstdint>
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

  // A rectangle changed in a way its setters do not place (layout fields written through reflection, a move that
  // placing it would snap): the next update places every root canvas's subtree again. Until then each subtree is
  // as its setters left it, and placing it once more would change nothing.
  static void LayoutChangedUnplaced();

 private:
  // Whether the canvas's subtree needs placing this update; remembers that it is placed.
  bool NeedsPlacing(Canvas* canvas);

  struct Placed {
    Ref<Canvas> canvas;
    uint64_t unplacedCount = 0;  // the count of unplaced changes when it was last placed
  };
  std::vector<Placed> placed_;
  std::vector<Ref<Canvas>> canvases_;
  std::vector<Ref<LayoutGroup>> groups_;
};

}  // namespace engine
