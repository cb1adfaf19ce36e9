// The recycling scroll list over a real scroll view: which cells live, where jumps land, and how drags snap.
#include "engine/scroller/Scroller.h"

#include <gtest/gtest.h>

#include "engine/object/TypeInfo.h"
#include "engine/scroller/ScrollerCellView.h"
#include "engine/scroller/ScrollerDataSource.h"
#include "engine/testing/RuntimeFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

// A cell that remembers the row last written into it. Cells are reused, so shownRow is how the
// tests learn which rows are on show; -1 means it was never filled.
class RowCell : public ScrollerCellView {
  ENGINE_TYPE(RowCell, ScrollerCellView)
 public:
  static void Reflect(TypeInfo&) {}
  int shownRow = -1;
};
ENGINE_TEST_TYPE(RowCell)

// Rows of one size, with a count of how often the list asked for a view.
class RowSource : public Behaviour, public ScrollerDataSource {
  ENGINE_TYPE(RowSource, Behaviour)
 public:
  static void Reflect(TypeInfo&) {}
  int GetNumberOfCells(Scroller&) override { return rows; }
  float GetCellViewSize(Scroller&, int) override { return rowSize; }
  ScrollerCellView* GetCellView(Scroller& scroller, int dataIndex, int) override {
    ++viewsAsked;
    // The list hands out the view for the template given to it. The cast holds because the
    // template is a RowCell. As the view may have shown another row before, shownRow has to be
    // written on every request.
    auto* cell = static_cast<RowCell*>(scroller.GetCellView(cellTemplate.Get()));
    cell->shownRow = dataIndex;
    return cell;
  }
  int rows = 0;
  float rowSize = 100;
  // Tests set this to 0 before the action they measure.
  int viewsAsked = 0;
  Ref<RowCell> cellTemplate;
};
ENGINE_TEST_TYPE(RowSource)

class ScrollerTest : public testing::RuntimeFixture {
 protected:
  static constexpr Vector2 kCentre{640.0f, 360.0f};  // the middle of the headless screen
  RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 size) {
    auto* rect = GameObject::Create(name)->AddComponent<RectTransform>();
    rect->SetParent(parent, false);
    rect->SetSizeDelta(size);
    return rect;
  }
  Transform* Root() { return canvas->transform(); }
  // Sends the input through the event system rather than calling the view, so a drag takes the
  // same path as a real one: ray cast, target, then scroll view.
  void Pointer(PointerInput::Phase phase, Vector2 at) {
    PointerInput in;
    in.pointerId = -1;
    in.phase = phase;
    in.position = at;
    runtime().System<EventSystem>().ProcessPointer(in);
  }
  void Down(Vector2 at) { Pointer(PointerInput::Phase::Down, at); }
  void Move(Vector2 at) { Pointer(PointerInput::Phase::Move, at); }
  void Up(Vector2 at) { Pointer(PointerInput::Phase::Up, at); }

  // A 200 x 300 vertical view at the screen centre, cells of 100.
  ScrollerTest() {
    // Built in the constructor: the base fixture is constructed first, so its runtime is there for
    // GameObject::Create.
    GameObject* c = GameObject::Create("Canvas");
    canvas = c->AddComponent<Canvas>();
    c->AddComponent<GraphicRaycaster>();
    view = MakeRect("View", Root(), {200, 300});
    // Gives the view a graphic that the raycaster can hit. Without one the pointer at the centre
    // would find no target to drag.
    view->gameObject()->AddComponent<Image>();
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->content = MakeRect("Content", view, {200, 0});
    scroller = view->gameObject()->AddComponent<Scroller>();
    auto* cellObject = MakeRect("Row", Root(), {200, 100})->gameObject();
    source = view->gameObject()->AddComponent<RowSource>();
    source->cellTemplate = cellObject->AddComponent<RowCell>();
    // The template is a source for views and not a row itself, so it is switched off.
    cellObject->SetActive(false);
    // Comes last, when the source has its template and can answer requests.
    scroller->SetDataSource(source);
  }
  // The factor places the list after the reload: 0 at its start, 1 at its end.
  void Load(int rows, float factor = 0) {
    source->rows = rows;
    scroller->ReloadData(factor);
  }
  std::vector<int> ShownRows() const {
    std::vector<int> rows;
    for (const auto& cell : scroller->activeCellViews()) rows.push_back(static_cast<RowCell*>(cell.Get())->shownRow);
    return rows;
  }
  // Empties the record as it returns it, so each check sees only the events since the one before.
  std::vector<int> Ended() {
    std::vector<int> copy = ended;
    ended.clear();
    return copy;
  }
  void ListenForEnds() {
    scroller->DragEndEvent.AddListener([this](int index) { ended.push_back(index); });
  }

  Canvas* canvas;
  RectTransform* view;
  ScrollRect* scroll;
  Scroller* scroller;
  RowSource* source;
  std::vector<int> ended;
};

TEST_F(ScrollerTest, OnlyVisibleCellsLiveOverTenThousandRows) {
  Load(10000);
  EXPECT_EQ(ShownRows(), (std::vector<int>{0, 1, 2, 3})) << "rows 0..2 fill the view; row 3 starts at its edge";
  EXPECT_FLOAT_EQ(scroller->ScrollSize(), 10000 * 100 - 300);
  // A stride that is no multiple of 100 stops at many different offsets within a row. Position
  // 7919 has to show row 79 first. The values are whole numbers below 2^24, so the float sums are
  // exact.
  for (float p = 0; p <= scroller->ScrollSize(); p += 7919) {
    scroller->SetScrollPosition(p);
    const std::vector<int> rows = ShownRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), static_cast<int>(p / 100)) << p;
    for (size_t i = 1; i < rows.size(); ++i) EXPECT_EQ(rows[i], rows[i - 1] + 1) << "in position order";
  }
  // The loop above makes more than a hundred jumps to rows far apart, yet the pool may hold no
  // more than about a view's worth of cells.
  EXPECT_LE(scroller->PooledCellCount(), 5) << "recycled, not made per row";
  Load(10000, 1);
  EXPECT_EQ(ShownRows().back(), 9999);
}

TEST_F(ScrollerTest, ReloadAndRefreshAskTheSourceAgain) {
  Load(20);
  source->viewsAsked = 0;
  scroller->RefreshActive();
  // One request for each of the four live rows, none for the sixteen out of view.
  EXPECT_EQ(source->viewsAsked, 4);
  EXPECT_EQ(ShownRows(), (std::vector<int>{0, 1, 2, 3}));
  // Two rows take 200 of the view's 300, so there is nothing to scroll and the size is 0, not
  // -100.
  Load(2);
  EXPECT_EQ(ShownRows(), (std::vector<int>{0, 1}));
  EXPECT_FLOAT_EQ(scroller->ScrollSize(), 0);
  Load(0);
  EXPECT_TRUE(scroller->activeCellViews().empty());
  for (const auto& cell : scroller->activeCellViews()) EXPECT_EQ(cell->parentScroller.Get(), scroller);
}

TEST_F(ScrollerTest, JumpsLandWhereAsked) {
  Load(12);
  struct Case {
    int index;
    float scrollerOffset, cellOffset;
    float position;
  };
  // The position is index x 100 + cellOffset x 100 - scrollerOffset x 300, then held between 0 and
  // 900. The second case gives 500 + 50 - 150 = 400. Row 11 would need 1100 and stops at 900, as
  // does index 40, which is past the last row.
  const Case cases[] = {
      {5, 0, 0, 500},        // row 5 at the leading edge
      {5, 0.5f, 0.5f, 400},  // row 5's middle at the view's middle
      {-3, 0, 0, 0},         // clamped to the first row
      {11, 0, 0, 900},       // the list cannot move past its end (1200 - 300)
      {40, 0, 0, 900},
  };
  for (const Case& c : cases) {
    scroller->JumpToDataIndex(c.index, c.scrollerOffset, c.cellOffset);
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), c.position) << c.index;
    EXPECT_FLOAT_EQ(scroll->content->anchoredPosition().y, c.position) << "the content moved with it";
  }
}

TEST_F(ScrollerTest, TweenedJumpCompletesOnceOnRealTime) {
  Load(12);
  int completions = 0;
  scroller->JumpToDataIndex(6, 0, 0, true, Ease::Linear, 0.2f, [&] { ++completions; });
  Step();
  // One frame is shorter than the 0.2 s of the tween, so the position must lie strictly between
  // start and goal. An immediate jump would fail the second check.
  EXPECT_GT(scroller->ScrollPosition(), 0);
  EXPECT_LT(scroller->ScrollPosition(), 600);
  runtime().Clock().timeScale = 0;  // menus keep moving while the game is paused
  // Runs past the end of the tween, so a completion called again in later frames would be counted.
  Advance(0.3f);
  EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 600);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(ShownRows().front(), 6);
}

TEST_F(ScrollerTest, DragEndSnapsOnceAfterTheListSlowsDown) {
  Load(12);
  scroller->snapping = true;
  scroller->centerNumber = 2;
  // The 12 rows stand for 12 / 3 = 4 items, so reported indices run from 0 to 3.
  scroller->dataNumberMuti = 3;  // 4 items shown 3 times
  ListenForEnds();
  // Flick upwards: the content keeps moving after the release and slows down.
  Down(kCentre);
  // Four moves of 40 with a frame after each, so the scroll view sees movement over time and has a
  // speed to carry on with after the release.
  for (int i = 1; i <= 4; ++i) {
    Move(kCentre + Vector2(0, 40.0f * static_cast<float>(i)));
    Step();
  }
  Up(kCentre + Vector2(0, 160));
  // A second drag end while the first wait runs replaces it: still one snap.
  PointerEventData again;
  scroller->OnEndDrag(again);
  // A precondition of the test: the list is still too fast to snap, so the snap really has to wait
  // for it to slow down.
  EXPECT_GT(std::fabs(scroller->LinearVelocity()), scroller->snapVelocityThreshold);
  // Long enough for the slowing down, the wait and the snap's own movement.
  Advance(4.0f);
  const std::vector<int> events = Ended();
  ASSERT_EQ(events.size(), 1u);
  const int snapped = static_cast<int>(scroller->ScrollPosition() / 100);
  EXPECT_FLOAT_EQ(scroller->ScrollPosition(), snapped * 100.0f) << "a cell sits at the leading edge";
  // The event names the item centerNumber cells after the leading one, wrapped to the 4 items.
  // With row 5 leading it is (5 + 2) % 4 = 3.
  EXPECT_EQ(events[0], (snapped + 2) % 4);
}

TEST_F(ScrollerTest, SnapStartedByCodeAlsoReports) {
  Load(12);
  scroller->dataNumberMuti = 3;
  ListenForEnds();
  scroller->SetScrollPosition(740);  // row 7 under the leading edge
  // Called directly, with no drag and without setting snapping. The list has to go back from 740
  // to 700, the start of the row under the edge.
  scroller->Snap();
  Advance(0.5f);
  EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 700);
  EXPECT_EQ(Ended(), std::vector<int>{3});  // 7 modulo 4
  // Reports the given index to the listeners as it is, without moving the list.
  scroller->OnDragEndIndex(1);
  EXPECT_EQ(Ended(), std::vector<int>{1});
}

}  // namespace
}  // namespace engine
