// Dragged pages (the flick, the ease back, the events of a drag that crossed pages), the page dots, and the press
// bounce of buttons.
#include <gtest/gtest.h>

#include "engine/testing/RuntimeFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "ui/controls/ButtonScaleTween.h"
#include "ui/controls/PagePoint1.h"
#include "ui/controls/SelectType1.h"

namespace controls_test {
namespace {

// Feeds hand-made pointer events to a three-page selector and to a button's press bounce, then
// lets simulated time run the easing. The paging fixture wires the content and page count, adds
// listeners that record end directions and count page changes, and runs one frame before a test
// starts. Drags go through one helper, which shares the duration out around the movement, because
// distance and time together decide whether a drag is a flick.
class DraggedPages : public engine::testing::RuntimeFixture {
 protected:
  DraggedPages() {
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    auto* g = engine::GameObject::Create("Pages");
    g->AddComponent<engine::RectTransform>()->SetParent(canvas->transform(), false);
    auto* c = engine::GameObject::Create("Content");
    content = c->AddComponent<engine::RectTransform>();
    content->SetParent(g->transform(), false);
    pages = g->AddComponent<SelectType1>();
    pages->content = content;
    pages->_maxPage = 3;
    pages->pageEndDragEvnet.AddListener([this](int direction) { ends.push_back(direction); });
    pages->pageChangeEvent.AddListener([this] { ++changes; });
    Step();
  }
  // A drag of `dx` pixels lasting `seconds` of real time.
  void Drag(float dx, float seconds) {
    engine::PointerEventData e;
    e.dragging = true;
    e.position = {100, 100};
    // The first event sets the point the drag starts from; the pull of dx comes from the second.
    // Without it there would be no movement to measure.
    pages->OnDrag(e);
    Advance(seconds / 2);
    e.position = {100 + dx, 100};
    pages->OnDrag(e);
    Advance(seconds / 2);
    pages->OnEndDrag(e);
  }
  engine::RectTransform* content = nullptr;
  SelectType1* pages = nullptr;
  std::vector<int> ends;
  int changes = 0;
};

TEST_F(DraggedPages, AQuickShortDragFlicksOnePageAndASlowOneEasesBack) {
  // Pages rest 100 units apart, so 40 is nearer to page 0 and distance alone would not turn the
  // page. At 0.2 s the drag counts as a flick, while the same pull over 0.3 s below does not.
  Drag(400, 0.2f);  // 40 value units: rounds to no page, but quick and far enough
  EXPECT_EQ(pages->nowPage(), 1);
  EXPECT_EQ(ends, (std::vector<int>{1}));
  Advance(3);
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, 100) << "eased to the page's resting value";
  EXPECT_FALSE(pages->inMoving());

  // The list collects over the whole test, so the first drag's entry must go before checking that
  // the second adds none.
  ends.clear();
  Drag(400, 0.3f);
  EXPECT_EQ(pages->nowPage(), 1);
  EXPECT_TRUE(ends.empty());
  Advance(3);
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, 100) << "back where it started";
}

TEST_F(DraggedPages, ADragThatCrossesPagesChangesThemOnTheWayAndEndsOnce) {
  // 1600 pixels make 160 units, or 1.6 pages, which rounds to page 2. The page number moves during
  // the drag, but its end is reported once.
  Drag(1600, 1);
  EXPECT_EQ(pages->nowPage(), 2);
  EXPECT_GE(changes, 1);
  // From the first page to the last counts as a step back, as the wrap-around of a loop would.
  EXPECT_EQ(ends, (std::vector<int>{-1}));
}

TEST_F(DraggedPages, TheDotsAreMadeFromTheCountAndFollowThePage) {
  auto* g = engine::GameObject::Create("Dots");
  g->AddComponent<engine::RectTransform>();
  auto* dots = g->AddComponent<PagePoint1>();
  dots->selector = pages;
  dots->choosePointColor = {1, 0, 0, 1};
  // The dots are not made by AddComponent itself; they need some frames to appear.
  Advance(0.2f);
  ASSERT_EQ(dots->points.size(), 3u);
  EXPECT_EQ(dots->points[2]->gameObject()->name(), "point2");
  EXPECT_FLOAT_EQ(dots->points[2]->rectTransform()->anchoredPosition().x, 20);
  EXPECT_EQ(dots->points[0]->color, (engine::Color{1, 0, 0, 1}));
  pages->SetAndClampNowPageIndex(2);
  Step();
  EXPECT_EQ(dots->points[2]->color, (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(dots->points[0]->color, engine::Color::White());
  // The count of dots stays at three, so page 4 has none. The dot lit for page 2 must go white
  // again, and no dot may be looked up past the list.
  pages->SetMaxPage(5);
  pages->SetAndClampNowPageIndex(4);
  Step();
  for (const auto& p : dots->points) EXPECT_EQ(p->color, engine::Color::White()) << "a page without a dot";
}

class Presses : public engine::testing::RuntimeFixture {};

TEST_F(Presses, TheBounceIsRelativeToTheRealScaleAndASecondPressRestartsIt) {
  auto* g = engine::GameObject::Create("Button");
  g->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
  auto* press = g->AddComponent<ButtonScaleTween>();
  press->onlyOnClickEvent = true;
  int clicks = 0;
  press->onClickEvent.AddListener([&] { ++clicks; });
  engine::PointerEventData e;
  press->OnPointerDown(e);
  // The target is the real scale times 1.1: 0.8 · 1.1 = 0.88. An absolute target would make a
  // button of another size jump.
  EXPECT_NEAR(press->scaleTarget.x, 0.88f, 1e-5f);
  EXPECT_NEAR(press->oldScale.x, 0.8f, 1e-5f);
  Advance(0.2f);
  // This press comes in mid-bounce. Taking the current, enlarged scale as the new base would make
  // the button grow with each quick press, so the scale noted at the first press is restored.
  press->OnPointerDown(e);
  EXPECT_FLOAT_EQ(g->transform()->localScale().x, 0.8f) << "restarted from the released scale";
  // 0.7 s after the first press and 0.5 s after the second. A first bounce left running would have
  // clicked by now, as the second does within 0.7 s of its own start.
  Advance(0.5f);
  EXPECT_EQ(clicks, 0) << "the first bounce was cut";
  Advance(0.2f);
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(g->transform()->localScale().x, 0.8f, 1e-4f);
}

TEST_F(Presses, OutsideClickModeItGrowsWhilePressedAndShrinksFromWhereItStood) {
  auto* g = engine::GameObject::Create("Button");
  auto* press = g->AddComponent<ButtonScaleTween>();
  press->isRelative = false;
  engine::PointerEventData e;
  press->OnPointerDown(e);
  // Short enough to catch the button still growing, so the shrink has to begin from a scale
  // between its two ends.
  Advance(0.05f);
  const float reached = g->transform()->localScale().x;
  EXPECT_GT(reached, 1.0f);
  press->OnPointerExit(e);
  Advance(0.35f);
  EXPECT_NEAR(g->transform()->localScale().x, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace controls_test
