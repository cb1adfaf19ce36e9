#pragma once
// A runtime with one overlay canvas over the 1280 x 720 headless screen, helpers to build rectangles and images
// under it, and pointer gestures fed straight to the event system.
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/RuntimeFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::testing {

class UiFixture : public RuntimeFixture {
 protected:
  UiFixture() {
    GameObject* g = GameObject::Create("Canvas");
    canvas = g->AddComponent<Canvas>();
    g->AddComponent<GraphicRaycaster>();
  }

  // A child rectangle: anchors at a point (the parent's centre by default), size and anchored position.
  static RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 size, Vector2 position = {},
                                 Vector2 anchor = {0.5f, 0.5f}) {
    GameObject* g = GameObject::Create(name);
    auto* rt = g->AddComponent<RectTransform>();
    rt->SetParent(parent, false);
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
  }

  static Image* MakeImage(const std::string& name, Transform* parent, Vector2 size, Vector2 position = {}) {
    return MakeRect(name, parent, size, position)->gameObject()->AddComponent<Image>();
  }

  EventSystem& Events() { return runtime().System<EventSystem>(); }

  void Pointer(PointerInput::Phase phase, Vector2 at, int id = -1) {
    PointerInput in;
    in.pointerId = id;
    in.phase = phase;
    in.position = at;
    Events().ProcessPointer(in);
  }
  void Down(Vector2 at, int id = -1) { Pointer(PointerInput::Phase::Down, at, id); }
  void Move(Vector2 at, int id = -1) { Pointer(PointerInput::Phase::Move, at, id); }
  void Up(Vector2 at, int id = -1) { Pointer(PointerInput::Phase::Up, at, id); }
  void Click(Vector2 at, int id = -1) {
    Down(at, id);
    Up(at, id);
  }
  // Press at `from`, move in `steps` even steps to `to`, release there.
  void DragPath(Vector2 from, Vector2 to, int steps = 4, int id = -1) {
    Down(from, id);
    for (int i = 1; i <= steps; ++i)
      Move(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)), id);
    Up(to, id);
  }

  Transform* Root() { return canvas->transform(); }

  Canvas* canvas = nullptr;
  // The screen centre, where the canvas's centre-anchored children sit.
  static constexpr Vector2 kCentre{640.0f, 360.0f};
};

inline void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what = {}) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
  EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

}  // namespace engine::testing
