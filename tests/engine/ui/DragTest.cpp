/*
 * Checks when a press turns into a drag, which object receives it, and how sliders and scroll
 * views turn pointer travel into values. The first tests read the shared log of PointerProbe,
 * whose entries have the form "object:event", and clear it before the part they measure. The
 * scroll view tests share one fixture layout and read the content's anchored position. Positive y
 * is up, so dragging upwards raises that position and moves the view towards the end of the
 * content.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/PointerProbe.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::testing {
namespace {

class DragTest : public UiFixture {
 protected:
  // The log is static and outlives a test, so entries from an earlier test would otherwise be
  // counted here.
  DragTest() { PointerProbe::Calls().clear(); }
  static int Count(const std::string& what) {
    int n = 0;
    // The comparison adds 1 for an exact match and 0 otherwise, so "Pad:Drag" does not count
    // "Pad:BeginDrag".
    for (const auto& c : PointerProbe::Calls()) n += c == what;
    return n;
  }
};

TEST_F(DragTest, ADragBeginsOnceThePointerTravelsTheThreshold) {
  struct Case {
    const char* name;
    int threshold;
    Vector2 travel;
    bool drags;
  };
  // Distance is the straight-line length and the limit is inclusive: (6, 8) has length 10 and
  // drags at a threshold of 10, while 9.9 does not.
  const Case cases[] = {
      {"short of the threshold", 10, {9.9f, 0}, false},
      {"exactly the threshold", 10, {6, 8}, true},
      {"diagonal beyond", 10, {8, 8}, true},
      {"zero threshold drags on any move", 0, {0.5f, 0}, true},
      {"a large threshold", 50, {40, 0}, false},
  };
  Image* pad = MakeImage("Pad", Root(), {400, 400});
  auto* probe = pad->gameObject()->AddComponent<PointerProbe>();
  for (const auto& c : cases) {
    PointerProbe::Calls().clear();
    Events().pixelDragThreshold = c.threshold;
    Down(kCentre);
    Move(kCentre + c.travel);
    Up(kCentre + c.travel);
    EXPECT_EQ(Count("Pad:BeginDrag"), c.drags ? 1 : 0) << c.name;
    EXPECT_EQ(Count("Pad:EndDrag"), c.drags ? 1 : 0) << c.name;
    // The pressed object also drags, so it keeps its click either way.
    EXPECT_EQ(Count("Pad:Click"), 1) << c.name;
    if (c.drags) {
      EXPECT_TRUE(probe->draggingSeenInDrag) << c.name;
      // The whole travel is made in one move, so the last delta equals it. The travels that drag
      // are exact in floating point, which allows an exact comparison.
      EXPECT_EQ(probe->dragDeltas.back(), c.travel) << c.name;
    }
  }
}

TEST_F(DragTest, DraggingAButtonInsideADraggableParentCancelsTheClick) {
  Image* list = MakeImage("List", Root(), {400, 400});
  // The list handles drags and the button does not, so a press goes to the item while a drag goes
  // to its parent.
  list->gameObject()->AddComponent<PointerProbe>();
  Image* item = MakeImage("Item", list->transform(), {100, 100});
  auto* button = item->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });

  Click(kCentre);
  EXPECT_EQ(clicks, 1);

  // The first click has already brought the pointer over the list, so clearing here leaves no
  // Enter entry in the list compared below.
  PointerProbe::Calls().clear();
  DragPath(kCentre, kCentre + Vector2(0, 30));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->isPointerDown()) << "the button was released when the drag began";
  EXPECT_EQ(PointerProbe::Calls(),
            (std::vector<std::string>{"List:BeginDrag", "List:Drag", "List:Drag", "List:Drag", "List:EndDrag"}));
}

TEST_F(DragTest, ASliderFollowsThePointerWithoutWaitingForTheThreshold) {
  RectTransform* bar = MakeRect("Slider", Root(), {200, 20});
  bar->gameObject()->AddComponent<Image>();
  auto* slider = bar->gameObject()->AddComponent<Slider>();
  RectTransform* area = MakeRect("Handle Area", bar, {0, 0});
  area->SetAnchorMin({0, 0});
  area->SetAnchorMax({1, 1});
  RectTransform* handle = MakeRect("Handle", area, {20, 20});
  handle->gameObject()->AddComponent<Image>();
  slider->handleRect = handle;
  // With values from 0 to 10 on a 200 px bar, each pixel is worth 0.05. The press at -50 is 50 px
  // from the left end, giving 2.5, and two more pixels give 2.6.
  slider->SetMaxValue(10);
  std::vector<float> seen;
  slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

  Down(kCentre + Vector2(-50, 0));  // a quarter along the bar
  EXPECT_NEAR(slider->value(), 2.5f, 1e-3f);
  Move(kCentre + Vector2(-48, 0));  // 2 px: below the drag threshold, still followed
  EXPECT_NEAR(slider->value(), 2.6f, 1e-3f);
  Move(kCentre + Vector2(500, 0));  // beyond the end: clamped
  Up(kCentre + Vector2(500, 0));
  EXPECT_FLOAT_EQ(slider->value(), 10.0f);
  // The press and the two moves each change the value; the release at the same clamped position
  // adds no event.
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_FLOAT_EQ(handle->anchorMin().x, 1.0f);
}

class ScrollRectTest : public UiFixture {
 protected:
  // A 200 x 200 view with a 200 x 600 content anchored and pivoted at its top.
  ScrollRectTest() {
    view = MakeRect("View", Root(), {200, 200});
    view->gameObject()->AddComponent<Image>();
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    content = MakeRect("Content", view, {200, 600}, {}, {0.5f, 1});
    content->SetPivot({0.5f, 1});
    scroll->content = content;
  }
  RectTransform* view;
  RectTransform* content;
  ScrollRect* scroll;
};

TEST_F(ScrollRectTest, ClampedContentFollowsTheDragWithinItsRange) {
  scroll->movementType = ScrollRect::MovementType::Clamped;
  // With inertia off, the content has no speed left after release that could shift the positions
  // checked below.
  scroll->inertia = false;
  DragPath(kCentre, kCentre + Vector2(30, 100));
  // The drag begins at the first move (25 px up); the content follows from there.
  EXPECT_NEAR(content->anchoredPosition().y, 100 - 25, 1e-3f);
  EXPECT_NEAR(content->anchoredPosition().x, 0, 1e-3f) << "horizontal scrolling is off";
  DragPath(kCentre, kCentre + Vector2(0, 1000));
  EXPECT_NEAR(content->anchoredPosition().y, 400, 1e-3f);
  // The normalised position runs against the anchored y: 1 is the top of the content and 0 its
  // end, at y = 400.
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);
  DragPath(kCentre, kCentre + Vector2(0, -1000));
  EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
}

// The movement type is not set, so this test relies on elastic being the default.
TEST_F(ScrollRectTest, ElasticContentStretchesThenSpringsBack) {
  Down(kCentre);
  Move(kCentre + Vector2(0, -20));
  Move(kCentre + Vector2(0, -110));  // pulled 100 past the top end
  float pulled = content->anchoredPosition().y;
  EXPECT_LT(pulled, 0.0f);
  EXPECT_GT(pulled, -100.0f) << "resistance beyond the end";
  Up(kCentre + Vector2(0, -110));
  // The spring works over time, so time has to pass after the release before the content is back
  // at 0.
  Advance(2.0f);
  EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 0.5f);
}

TEST_F(ScrollRectTest, InertiaKeepsTheContentMovingAndSlowsIt) {
  Down(kCentre);
  for (int i = 1; i <= 6; ++i) {
    Move(kCentre + Vector2(0, 20.0f * static_cast<float>(i)));
    // Speed is distance over time, so a step follows each move; otherwise the drag would take no
    // time. The total of 120 px stays well inside the range of 400, so the end of the content does
    // not interfere.
    Step();
  }
  Up(kCentre + Vector2(0, 120));
  float released = content->anchoredPosition().y;
  float speed = scroll->velocity().y;
  EXPECT_GT(speed, 100.0f);
  Step(10);
  EXPECT_GT(content->anchoredPosition().y, released);
  EXPECT_LT(scroll->velocity().y, speed);
  scroll->StopMovement();
  float stopped = content->anchoredPosition().y;
  Step(5);
  // Inertia was still moving the content, so an unchanged position after five steps shows that the
  // remaining speed was dropped.
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, stopped);
}

TEST_F(ScrollRectTest, TheWheelScrollsAndTheNormalisedPositionMovesTheContent) {
  scroll->movementType = ScrollRect::MovementType::Clamped;
  PointerInput wheel;
  wheel.phase = PointerInput::Phase::Scroll;
  wheel.position = kCentre;
  // A negative wheel delta scrolls towards the end, raising the content by the same 30 units at
  // the default sensitivity.
  wheel.scrollDelta = {0, -30};
  Events().ProcessPointer(wheel);
  EXPECT_NEAR(content->anchoredPosition().y, 30, 1e-3f);

  scroll->SetVerticalNormalizedPosition(0.25f);
  // A quarter up from the end leaves three quarters of the range above the view: (1 - 0.25) * 400
  // = 300.
  EXPECT_NEAR(content->anchoredPosition().y, 300, 1e-3f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4f);
}

}  // namespace
}  // namespace engine::testing
