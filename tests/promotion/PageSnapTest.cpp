// The page snapper (page counts, flicks and glides), its dots, and the idle auto-advance, over a hand-built
// horizontal view whose content starts at x 0; pages lie 100 units apart.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/testing/RuntimeFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "promotion/lists/EmptyTouchAutoActionDeal.h"
#include "promotion/lists/PromotScrollList.h"
#include "promotion/lists/PromotScrollListPagePoint.h"
#include "promotion/lists/PromotScrollListPageSelect.h"

namespace {

using Vorbel::PromotScrollListPagePoint;
using Vorbel::PromotScrollListPageSelect;

class PageSnap : public engine::testing::RuntimeFixture {
 protected:
  // The objects can be built in the constructor because the base fixture is constructed first. No
  // frame runs here, so each test can still change settings before the components see their first
  // one.
  PageSnap() {
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>()->SetSizeDelta({1280, 720});
    canvas->AddComponent<engine::Canvas>();
    auto* view = engine::GameObject::Create("View");
    view->AddComponent<engine::RectTransform>()->SetParent(canvas->transform(), false);
    auto* c = engine::GameObject::Create("Content");
    content = c->AddComponent<engine::RectTransform>();
    content->SetParent(view->transform(), false);
    scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = engine::Ref<engine::RectTransform>(content);
    scroll->vertical = false;
    // Unrestricted movement without inertia is what the snapper insists on; other values make it
    // log errors. It also keeps the view from moving the content by itself, so a position read
    // through X comes from the drag or from the glide.
    scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
    scroll->inertia = false;
    list = view->AddComponent<Vorbel::PromotScrollList>();
    list->scrollRect = engine::Ref<engine::ScrollRect>(scroll);
    select = view->AddComponent<PromotScrollListPageSelect>();
    select->scrollList = engine::Ref<Vorbel::PromotScrollList>(list);
    select->pageChangeEvent.AddListener([this] { ++pageEvents; });
  }
  // Replaces the records with n empty ones. Their number is all the page count needs, and it takes
  // effect with the next frame.
  void Records(int n) {
    list->infos.clear();
    for (int i = 0; i < n; ++i) list->infos.push_back(std::make_shared<Vorbel::PromotResponseBodyGameInfoAndResource>());
  }
  float X() const { return content->anchoredPosition().x; }
  // The finger moves the content by `dx` over `seconds`, then lifts.
  void Drag(float dx, float seconds) {
    engine::PointerEventData e;
    e.dragging = true;
    select->OnDrag(e);
    // Frames are counted at 60 a second; adding 0.5 before the cast rounds to the nearest one, so
    // a product just under a whole number doesn't lose a frame. For 0.2 s that is 12 frames, and a
    // dx of 40 moves the content about 3.33 in each.
    const int frames = static_cast<int>(seconds * 60 + 0.5f);
    for (int i = 0; i < frames; ++i) {
      content->SetAnchoredPosition({X() + dx / static_cast<float>(frames), 0});
      Step();
    }
    // Lifting the finger decides on a flick. It has to come after the last frame, because the time
    // since OnDrag counts as well as the distance.
    select->OnEndDrag(e);
  }
  engine::RectTransform* content = nullptr;
  engine::ScrollRect* scroll = nullptr;
  Vorbel::PromotScrollList* list = nullptr;
  PromotScrollListPageSelect* select = nullptr;
  int pageEvents = 0;
};

struct CountCase {
  const char* name;
  int records;
  int perPage;
  int pages;
  // Counted from 0: with three entries a page, element 5 is on page 5 / 3 = 1. It isn't limited to
  // the pages that exist, as the case without records shows: one page, yet element 5 is on page 1.
  int pageOfElement5;
  friend void PrintTo(const CountCase& c, std::ostream* out) { *out << c.name; }
};

class PageCounts : public PageSnap, public ::testing::WithParamInterface<CountCase> {};

TEST_P(PageCounts, FromTheListsRecords) {
  const CountCase& c = GetParam();
  Records(c.records);
  select->pageElementCount = c.perPage;
  // The snapper counts its pages during a frame, so maxPage would still hold its default without
  // this.
  Step();
  EXPECT_EQ(select->maxPage(), c.pages);
  EXPECT_EQ(select->GetElementPageIndex(5), c.pageOfElement5);
}

// A started page counts in full: 7 records by 3 give 3 pages, while 6 by 3 give exactly 2. Without
// records one page remains, so there is always a valid page 0.
INSTANTIATE_TEST_SUITE_P(PageSnap, PageCounts,
                         ::testing::Values(CountCase{"sevenByThree", 7, 3, 3, 1}, CountCase{"none", 0, 3, 1, 1},
                                           CountCase{"sixByThree", 6, 3, 2, 1},
                                           // Below one entry a page counts as one.
                                           CountCase{"zeroPerPage", 4, 0, 4, 5},
                                           CountCase{"negativePerPage", 4, -2, 4, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DragCase {
  const char* name;
  float dx;
  float seconds;
  // The page that has to be current as soon as the finger lifts; the content reaches it only
  // later.
  int page;
  friend void PrintTo(const DragCase& c, std::ostream* out) { *out << c.name; }
};

class Drags : public PageSnap, public ::testing::WithParamInterface<DragCase> {};

TEST_P(Drags, EndOnAPageAndGlideThere) {
  const DragCase& c = GetParam();
  // Five records keep the last page beyond the furthest one reached here, so no case passes merely
  // because the page was held at the upper end.
  Records(5);
  Step();
  Drag(c.dx, c.seconds);
  // Checked before further frames run: the page is settled at the lift, and the two seconds after
  // it only bring the content to that page's place, for example x 200 for page 2.
  EXPECT_EQ(select->nowPage(), c.page);
  Advance(2);
  EXPECT_FLOAT_EQ(X(), 100.0f * static_cast<float>(c.page));
  EXPECT_FALSE(select->inSnapingPosition());
}

// A flick needs both distance and speed: 40 units in 0.2 s turn the page, but 40 in 0.3 s or 20 in
// 0.2 s don't. Without a flick the nearest page wins, so 160 units, 1.6 pages, end on page 2. The
// last case would lead to page -1 and is held at 0.
INSTANTIATE_TEST_SUITE_P(PageSnap, Drags,
                         ::testing::Values(DragCase{"quickFortyFlicksOnePage", 40, 0.2f, 1},
                                           DragCase{"slowFortyGlidesBack", 40, 0.3f, 0},
                                           DragCase{"quickTwentyIsTooShort", 20, 0.2f, 0},
                                           DragCase{"pastHalfAPageChangesWhileDragging", 160, 0.5f, 2},
                                           DragCase{"backwardFromTheFirstPageStaysThere", -40, 0.2f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageSnap, InertiaAndElasticMovementAreCorrectedOnceWithAnError) {
  scroll->inertia = true;
  scroll->movementType = engine::ScrollRect::MovementType::Elastic;
  // Three frames, yet two errors: one for each wrong setting. Once corrected, neither is reported
  // again in the later frames.
  Step(3);
  EXPECT_FALSE(scroll->inertia);
  EXPECT_EQ(scroll->movementType, engine::ScrollRect::MovementType::Unrestricted);
  EXPECT_EQ(Log().Count(engine::LogLevel::Error), 2);
}

TEST_F(PageSnap, DotsFollowThePageAndKeepTheirNumberUntilAForcedRefresh) {
  auto* g = engine::GameObject::Create("Dots");
  // The content's parent is the view and the view's parent is the canvas, so the dots stay in
  // place while the content scrolls.
  g->AddComponent<engine::RectTransform>()->SetParent(content->parent()->parent(), false);
  auto* dots = g->AddComponent<PromotScrollListPagePoint>();
  dots->scrollPageSelect = engine::Ref<PromotScrollListPageSelect>(select);
  dots->spriteChangeState = false;  // no pictures here: the colour tells the current dot
  dots->colorChangeState = true;
  dots->colorOn = engine::Color::Red();
  auto* prefab = engine::GameObject::Create("Dot");
  prefab->AddComponent<engine::RectTransform>()->SetParent(g->transform(), false);
  dots->pointPrefab = engine::Ref<engine::Image>(prefab->AddComponent<engine::Image>());
  // The dots learn of a page change through this listener, and it calls the refresh without force,
  // which recolours them but keeps their number.
  select->pageChangeEvent.AddListener([dots] { dots->FreshPointIndex(); });
  Records(3);
  Step(2);
  // The first page event comes before the snapper has counted its records: five dots, as for its default.
  ASSERT_EQ(dots->pointList.size(), 5u);
  // Raises the page event by itself, so the colours have changed without another frame. The number
  // stays at five although there are only three pages.
  select->SetAndClampNowPageIndex(2);
  EXPECT_EQ(dots->pointList[2]->color, engine::Color::Red());
  for (int i : {0, 1, 3, 4}) EXPECT_EQ(dots->pointList[i]->color, engine::Color::White()) << i;
  dots->FreshPointIndex(true);
  std::vector<float> xs;
  int on = 0;
  for (const auto& dot : dots->pointList) {
    // Dots beyond the page count may stay in the list switched off, so only the active ones are
    // counted.
    if (!dot->gameObject()->activeSelf()) continue;
    ++on;
    xs.push_back(dot->rectTransform()->anchoredPosition().x);
  }
  EXPECT_EQ(on, 3);
  // Neighbouring dots are 50 apart, and three of them are spread evenly around 0.
  EXPECT_EQ(xs, (std::vector<float>{-50, 0, 50})) << "centred on the parent's origin";
  EXPECT_EQ(dots->pointList[2]->color, engine::Color::Red());
}

struct AdvanceCase {
  const char* name;
  EmptyTouchAutoActionDeal::LoopType loop;
  // The page found after each action. The list starts with 1 because page 0 is already shown and
  // the first action leaves it.
  std::vector<int> pages;
  friend void PrintTo(const AdvanceCase& c, std::ostream* out) { *out << c.name; }
};

class IdleAdvance : public PageSnap, public ::testing::WithParamInterface<AdvanceCase> {};

TEST_P(IdleAdvance, VisitsThePagesInTurn) {
  Records(4);
  auto* idle = scroll->gameObject()->AddComponent<EmptyTouchAutoActionDeal>();
  idle->pageSelect = engine::Ref<PromotScrollListPageSelect>(select);
  idle->moveLoopType = GetParam().loop;
  std::vector<int> visited;
  // The event comes after the page has been changed, so nowPage is already the new one here.
  idle->addtionActionAfterAutoAction.AddListener([&] { visited.push_back(select->nowPage()); });
  // The first action 2 s after start, then one a second (each a frame late: the countdown must pass below 0).
  Advance(2.1f + 1.02f * static_cast<float>(GetParam().pages.size() - 1));
  EXPECT_EQ(visited, GetParam().pages);
}

// Restart goes from the last page, 3, straight to 0. Yoyo turns round and shows each end once, so
// 3 is followed by 2 and 0 by 1.
INSTANTIATE_TEST_SUITE_P(
    PageSnap, IdleAdvance,
    ::testing::Values(AdvanceCase{"restartJumpsBackToTheFirst", EmptyTouchAutoActionDeal::LoopType::Restart,
                                  {1, 2, 3, 0, 1}},
                      AdvanceCase{"yoyoTurnsAtEachEnd", EmptyTouchAutoActionDeal::LoopType::Yoyo,
                                  {1, 2, 3, 2, 1, 0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a snapper the idle action scrolls a plain view by one element: a 1000 wide content in a 400 wide view
// moves between -300 and 300, 250 a step.
struct ScrollCase {
  const char* name;
  EmptyTouchAutoActionDeal::LoopType loop;
  std::vector<float> positions;  // where each action finds the content (the step before it has ended)
  friend void PrintTo(const ScrollCase& c, std::ostream* out) { *out << c.name; }
};

class IdleScroll : public PageSnap, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(IdleScroll, StepsByOneElementAndTurnsOrRestartsAtTheEnds) {
  dynamic_cast<engine::RectTransform*>(scroll->transform())->SetSizeDelta({400, 200});
  content->SetSizeDelta({1000, 200});
  // The snapper would pull the content to multiples of 100 and spoil steps of 250.
  select->SetEnabled(false);  // no snapper gliding the content back
  auto* idle = engine::GameObject::Create("Idle")->AddComponent<EmptyTouchAutoActionDeal>();
  idle->scrollRect = engine::Ref<engine::ScrollRect>(scroll);
  idle->elementOffset = 250;
  idle->moveLoopType = GetParam().loop;
  std::vector<float> found;
  idle->addtionActionAfterAutoAction.AddListener([&] { found.push_back(X()); });
  // One action more than expected fits into this time, so the last step checked has surely been
  // reached. The resize below drops the surplus. If actions were missing it would fill up with
  // zeros, and the comparison would fail because no expected list ends in 0.
  Advance(2.1f + 1.02f * static_cast<float>(GetParam().positions.size()));
  found.resize(GetParam().positions.size());
  EXPECT_EQ(found, GetParam().positions);
}

// From 0 the steps lead to 250 and then to 500, which is held at 300. At that end Restart jumps to
// -300 and climbs again through -50 and 200. Yoyo goes back through 50 and -200, is held at -300
// instead of -450, and turns again to -50.
INSTANTIATE_TEST_SUITE_P(
    PageSnap, IdleScroll,
    ::testing::Values(ScrollCase{"restartGoesBackToTheLowEnd", EmptyTouchAutoActionDeal::LoopType::Restart,
                                 {0, 250, 300, -300, -50, 200}},
                      ScrollCase{"yoyoTurnsBack", EmptyTouchAutoActionDeal::LoopType::Yoyo,
                                 {0, 250, 300, 50, -200, -300, -50}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageSnap, AHeldButtonPostponesTheNextActionUntilTwoSecondsAfterItIsReleased) {
  Records(4);
  auto* idle = scroll->gameObject()->AddComponent<EmptyTouchAutoActionDeal>();
  int actions = 0;
  idle->addtionActionAfterAutoAction.AddListener([&] { ++actions; });
  auto& input = runtime().System<engine::InputSystem>();
  input.InjectMouseButton(0, true);
  input.InjectMouseButton(1, true);
  // Three seconds are longer than the two before a first action, so without the held buttons one
  // would have come by now.
  Advance(3);
  EXPECT_EQ(EmptyTouchAutoActionDeal::currentScreenTouchCount(), 2);
  EXPECT_EQ(actions, 0);
  input.InjectMouseButton(0, false);
  Advance(1);
  EXPECT_EQ(actions, 0) << "one button is still a touch";
  input.InjectMouseButton(1, false);
  // The wait starts afresh at the release of the last button: 1.9 s are still too short, and 0.2 s
  // more carry it past 2 s. Time that passed while a button was held doesn't count.
  Advance(1.9f);
  EXPECT_EQ(actions, 0);
  Advance(0.2f);
  EXPECT_EQ(actions, 1);
  Advance(1);
  EXPECT_EQ(actions, 2) << "further actions every second";
}

}  // namespace
