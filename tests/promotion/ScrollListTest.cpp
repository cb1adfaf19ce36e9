// The promotion scroll lists over a small hand-built view: status objects, the item pool, the content size per
// layout and axis (now and again 0.5 s of real time later), page scrolling, and the un-promoted list's pages.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/runtime/Time.h"
#include "engine/testing/RuntimeFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "promotion/library/VorbelManagers.h"
#include "promotion/lists/PromotScrollList.h"

namespace {

using Vorbel::PromotDetailFillItem;
using Vorbel::PromotGameList;
using Vorbel::PromotScrollList;

// Builds one object for the view tree. With a null parent the object stays unparented, and the
// size is given after the parenting, so it is the last word on the rect.
engine::RectTransform* Rect(const char* name, engine::Transform* parent, engine::Vector2 size) {
  auto* g = engine::GameObject::Create(name);
  auto* r = g->AddComponent<engine::RectTransform>();
  if (parent) r->SetParent(parent, false);
  r->SetSizeDelta(size);
  return r;
}

// Makes n games with ids counting up from 100 + from, each with one icon whose resource id is the
// game id plus a 0. Games(3, 2) gives games 102, 103 and 104, with icons 1020, 1030 and 1040.
// Passing the number already delivered as from keeps the ids of successive pages distinct.
PromotGameList Games(int n, int from = 0) {
  PromotGameList games;
  for (int i = 0; i < n; ++i) {
    auto game = std::make_shared<Vorbel::PromotResponseBodyGameInfoAndResource>();
    game->game_id = std::to_string(100 + from + i);
    game->name = "Game " + std::to_string(from + i);
    auto icon = std::make_shared<Vorbel::PromotResponseBodyResourceInfo>();
    icon->resource_id = game->game_id + "0";
    game->resources.push_back(icon);
    games.push_back(game);
  }
  return games;
}

// A 400 x 300 view whose content holds the list's entries (each 100 x 80) under the layout of type T.
class ScrollList : public engine::testing::RuntimeFixture {
 protected:
  // Wires canvas, view, content, template entry and list by hand, then runs one frame. It leaves
  // the layout's spacing alone, so a test that needs one takes the layout through layoutOut and
  // sets it afterwards, before it delivers games. View and content start with the same size.
  template <class Layout>
  PromotScrollList* Make(bool horizontal, Layout** layoutOut = nullptr, engine::Vector2 view = {400, 300}) {
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>()->SetSizeDelta({1280, 720});
    canvas->AddComponent<engine::Canvas>();
    engine::RectTransform* viewRect = Rect("View", canvas->transform(), view);
    engine::RectTransform* content = Rect("Content", viewRect, view);
    auto* layout = content->gameObject()->AddComponent<Layout>();
    // The four sides differ on purpose in their sums: 5 + 7 = 12 across and 3 + 1 = 4 down, so a
    // size that took the wrong pair of sides fails the check.
    layout->padding.left = 5;
    layout->padding.right = 7;
    layout->padding.top = 3;
    layout->padding.bottom = 1;
    if (layoutOut) *layoutOut = layout;
    auto* scroll = viewRect->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = engine::Ref<engine::RectTransform>(content);
    scroll->horizontal = horizontal;
    // Exactly one axis scrolls, which is the axis whose content length the size tests compare.
    scroll->vertical = !horizontal;
    engine::RectTransform* prefab = Rect("Item", content, {100, 80});
    auto* element = prefab->gameObject()->AddComponent<engine::LayoutElement>();
    // The minimum repeats the rect's 100 x 80, so an entry has the same size whichever of the two
    // is read.
    element->minWidth = 100;
    element->minHeight = 80;
    auto* item = prefab->gameObject()->AddComponent<PromotDetailFillItem>();
    item->imageInfos.emplace_back();  // an icon slot: an impression names the shown resources
    item->imageInfos.back().image = engine::Ref<engine::Image>(prefab->gameObject()->AddComponent<engine::Image>());
    list = viewRect->gameObject()->AddComponent<PromotScrollList>();
    list->scrollRect = engine::Ref<engine::ScrollRect>(scroll);
    list->itemParent = engine::Ref<engine::RectTransform>(content);
    list->layoutGroup = engine::Ref<engine::LayoutGroup>(layout);
    list->itemPrefab = engine::Ref<PromotDetailFillItem>(item);
    // Each set of flags gets an object of its own, so that Status can tell the five apart and can
    // read front() of each without a check.
    for (auto* flags : {&list->emptyItemFlags, &list->hasItemsFlags, &list->loadingMoreContentFlags,
                        &list->dragToLoadMoreContentFlags, &list->hasLoadAllContentFlags})
      flags->emplace_back(engine::GameObject::Create("flag"));
    this->content = content;
    // The frame must come after the wiring: the list meets its first frame with the scroll rect,
    // parent, layout and template in place.
    Step();
    return list;
  }
  PromotScrollList* Horizontal() { return Make<engine::HorizontalLayoutGroup>(true); }
  // Which status objects are on: empty, has items, loading, drag to load, all loaded.
  std::string Status() const {
    // One digit per set of flags, 1 for an active object, in the order of the array below. A page
    // with more to ask reads 01010: has items and drag to load. Make must have run, as the list
    // and its flags come from there.
    std::string s;
    for (auto* flags : {&list->emptyItemFlags, &list->hasItemsFlags, &list->loadingMoreContentFlags,
                        &list->dragToLoadMoreContentFlags, &list->hasLoadAllContentFlags})
      s += flags->front()->activeSelf() ? '1' : '0';
    return s;
  }
  // Counts entries whose own object is switched on. The pool may hold more than that, since
  // surplus entries are kept and switched off, so items.size() is no measure of what is shown.
  int ItemsOn() const {
    int on = 0;
    for (const auto& item : list->items) on += item && item->gameObject()->activeSelf();
    return on;
  }
  // Null until a test calls Make or Horizontal, which also sets the content below.
  PromotScrollList* list = nullptr;
  engine::RectTransform* content = nullptr;
};

struct DeliveryCase {
  const char* name;
  std::vector<int> deliveries;  // sizes; -1 delivers none
  // Goes into maxCountLimit. The rows that are not about a cap use -1.
  int limit;
  bool running;  // a request still out after the deliveries
  // Expected both as the number of games held and as the number of entries switched on.
  int infos;
  const char* status;
  // GoogleTest finds this by argument lookup and prints the row's name in a failure instead of its
  // raw bytes.
  friend void PrintTo(const DeliveryCase& c, std::ostream* out) { *out << c.name; }
};

class Deliveries : public ScrollList, public ::testing::WithParamInterface<DeliveryCase> {};

// Feeds the deliveries through AddInfos one by one, then fixes the state of the request and
// compares games held, entries shown and flags. A delivery of 0 passes an empty list while -1
// passes a null pointer, so both ways of getting nothing are covered.
TEST_P(Deliveries, HoldTheGamesAndShowTheirStatus) {
  const DeliveryCase& c = GetParam();
  Horizontal();
  list->maxCountLimit = c.limit;
  int from = 0;
  for (int n : c.deliveries) {
    if (n < 0) {
      list->AddInfos(nullptr);
      continue;
    }
    const PromotGameList games = Games(n, from);
    // Grows by the size delivered, not by what the list kept, so the ids run on across pages even
    // when the limit cuts one.
    from += n;
    list->AddInfos(&games);
  }
  // The list must already have a request here, even in the row without deliveries. Writing its
  // state directly stands for a call still out without needing a server.
  if (c.running) list->request->state = Vorbel::PromotResourceInfoLoaderState::InRequesting;
  // The state was written behind the list's back, so the flags are brought up to date by hand
  // before they are read.
  list->UpdateScrollSizeState();
  EXPECT_EQ(static_cast<int>(list->infos.size()), c.infos);
  EXPECT_EQ(ItemsOn(), c.infos);
  EXPECT_EQ(Status(), std::string(c.status)) << "empty, items, loading, drag to load, all loaded";
}

// The limit rows sit on either side of the edge. 8 + 5 = 13 games against a limit of 10 keep 10
// and mark the list complete, while 6 + 4 = 10 cut nothing, so the list still offers to load more.
// An end mark after a page of 3 keeps those 3.
INSTANTIATE_TEST_SUITE_P(
    ScrollList, Deliveries,
    ::testing::Values(DeliveryCase{"nothingYet", {}, -1, true, 0, "10000"},
                      DeliveryCase{"noneMarksAllLoaded", {-1}, -1, false, 0, "10001"},
                      DeliveryCase{"emptyMarksAllLoaded", {0}, -1, false, 0, "10001"},
                      DeliveryCase{"pageWhileTheNextIsAsked", {3}, -1, true, 3, "01100"},
                      DeliveryCase{"pageWithMoreToAsk", {3}, -1, false, 3, "01010"},
                      DeliveryCase{"limitCutsThePageAndEndsTheList", {8, 5}, 10, false, 10, "01001"},
                      DeliveryCase{"limitFilledExactlyIsNotTheEnd", {6, 4}, 10, false, 10, "01010"},
                      DeliveryCase{"endMarkAfterPages", {3, -1}, -1, false, 3, "01001"}),
    [](const auto& info) { return std::string(info.param.name); });

// Goes from 5 games to 2 and then to 4, so the third call needs two entries that the second
// switched off. Entry 3 must then show game 103, which proves that a reused entry is filled again
// and not just switched on.
TEST_F(ScrollList, FewerGamesSwitchItemsOffAndMoreReuseThemBeforeCopying) {
  Horizontal();
  const PromotGameList five = Games(5), two = Games(2), four = Games(4);
  list->SetInfos(&five);
  // A copy of the references, so the later comparison is about the identity of the objects and
  // their order.
  const std::vector<engine::Ref<PromotDetailFillItem>> pool = list->items;
  ASSERT_EQ(pool.size(), 5u);
  list->SetInfos(&two);
  EXPECT_EQ(list->items.size(), 5u) << "never destroyed";
  EXPECT_EQ(ItemsOn(), 2);
  list->SetInfos(&four);
  EXPECT_EQ(list->items, pool) << "the same objects again, no new copy";
  EXPECT_EQ(ItemsOn(), 4);
  EXPECT_EQ(list->items[3]->gameInfo->game_id, "103");
  EXPECT_FALSE(list->itemPrefab->gameObject()->activeSelf()) << "the template in the scene stays off";
}

// Delivers 2 games and then 3, and expects the impressions to rise by 2 and then by 3. Filling the
// whole list again on the second delivery would count the first two games twice.
TEST_F(ScrollList, AddingFillsAndCountsAnImpressionForOnlyTheNewEntries) {
  auto* manager = Vorbel::VorbelManagers::Instance();
  ASSERT_NE(manager, nullptr);
  Horizontal();
  // Adds both collections because ids move from the collected ones to those being sent when a
  // report starts. The sum does not drop at that moment.
  auto impressions = [manager] {
    return manager->currentDisplayedEventIds.size() + manager->inSendingDisplayedEventIds.size();
  };
  // The manager is a shared instance that may already hold impressions, so the test compares
  // against this count and not against zero.
  const size_t before = impressions();
  const PromotGameList first = Games(2), second = Games(3, 2);
  list->AddInfos(&first);
  EXPECT_EQ(impressions(), before + 2);
  list->items[0]->gameInfo = nullptr;  // would be filled again if the whole list were
  list->AddInfos(&second);
  EXPECT_EQ(list->items[0]->gameInfo, nullptr);
  EXPECT_EQ(list->items[4]->gameInfo->game_id, "104");
  EXPECT_EQ(impressions(), before + 5);
}

// Sizes: entries 100 x 80; padding left 5, right 7, top 3, bottom 1; spacing 10; view 400 x 300.
struct SizeCase {
  const char* name;
  int layout;  // 0 horizontal, 1 vertical, 2 grid
  // Picks the side of the content rect that is checked. Only the grid passes it to Make; a row
  // with layout 0 must say true and one with layout 1 false, to match the fixed axis used there.
  bool horizontal;
  int games;
  // When set, the content is at least as long as the view. Two entries in a column need 3 + 1 +
  // 160 + 10 = 174, yet 300 is expected.
  bool limitMin;
  float parentWidth;  // the grid's content width
  float size;         // along the scrolling axis
  friend void PrintTo(const SizeCase& c, std::ostream* out) { *out << c.name; }
};

class Sizes : public ScrollList, public ::testing::WithParamInterface<SizeCase> {};

// Spacing and the minimum are set after Make's frame but before SetInfos, so the size read at the
// end is the one that SetInfos worked out, with no further frame run.
TEST_P(Sizes, ContentFitsTheEntries) {
  const SizeCase& c = GetParam();
  if (c.layout == 0) {
    engine::HorizontalLayoutGroup* g = nullptr;
    Make(true, &g);
    g->spacing = 10;
  } else if (c.layout == 1) {
    engine::VerticalLayoutGroup* g = nullptr;
    Make(false, &g);
    g->spacing = 10;
  } else {
    engine::GridLayoutGroup* g = nullptr;
    // This is the width of the view too, since Make gives both the same size. It decides how many
    // cells fit across.
    Make(c.horizontal, &g, {c.parentWidth, 300});
    g->spacing = {10, 10};
  }
  list->limitMinShowAreaSize = c.limitMin;
  const PromotGameList games = Games(c.games);
  list->SetInfos(&games);
  const engine::Rect r = content->rect();
  EXPECT_FLOAT_EQ(c.horizontal ? r.width : r.height, c.size);
}

// Along the scrolling axis the length is padding + n entries + (n - 1) spacings. Three in a row
// give 12 + 300 + 20 = 332, and none give 12 + 0 - 10 = 2. In a grid, n is the number of rows or
// columns that the games fill.
INSTANTIATE_TEST_SUITE_P(
    ScrollList, Sizes,
    ::testing::Values(SizeCase{"horizontalRow", 0, true, 3, false, 0, 5 + 7 + 300 + 20},
                      SizeCase{"verticalColumn", 1, false, 3, false, 0, 3 + 1 + 240 + 20},
                      SizeCase{"emptyRowIsPaddingLessASpacing", 0, true, 0, false, 0, 5 + 7 - 10},
                      SizeCase{"emptyRowAtLeastTheView", 0, true, 0, true, 0, 400},
                      SizeCase{"shortColumnAtLeastTheView", 1, false, 2, true, 0, 300},
                      // (400 - 12 + 10) / 110 = 3 across: 7 games make 3 rows.
                      SizeCase{"gridThreeAcross", 2, false, 7, false, 400, 3 + 1 + 240 + 20},
                      // Scrolling sideways: (300 - 4 + 10) / 90 = 3 high, so 7 games make 3 columns.
                      SizeCase{"gridSidewaysThreeHigh", 2, true, 7, false, 400, 5 + 7 + 300 + 20},
                      // Not one cell fits across 50: one a row.
                      SizeCase{"gridTooNarrowHoldsOneARow", 2, false, 3, false, 50, 3 + 1 + 240 + 20}),
    [](const auto& info) { return std::string(info.param.name); });

// The first width is 5 + 7 + 300 = 312, with no spacing set. Raising the left padding by 100 must
// show as 412, but only once the half second is over: still 312 after 0.4 s, and 412 after 0.6 s.
TEST_F(ScrollList, SizeIsTakenAgainHalfASecondLaterOnRealTime) {
  engine::HorizontalLayoutGroup* g = nullptr;
  Make(true, &g);
  const PromotGameList games = Games(3);
  list->SetInfos(&games);
  EXPECT_FLOAT_EQ(content->rect().width, 312);
  g->padding.left = 105;  // settled by the layout after this frame
  // With scaled time standing still, a delay that ran on it would never end and the last width
  // would stay at 312.
  engine::Time::SetTimeScale(0);
  Advance(0.4f);
  EXPECT_FLOAT_EQ(content->rect().width, 312);
  Advance(0.2f);
  EXPECT_FLOAT_EQ(content->rect().width, 412);
  // The scale is set through a static call and not on the fixture, so it is put back for whatever
  // runs next.
  engine::Time::SetTimeScale(1);
}

// A bar size of 0.25 means a quarter of the content is in view, leaving 0.75 to scroll through, so
// one page is a third of the value range: 0.9 becomes about 0.567. Five pages back would reach
// about 2.23 and must stop at 1, the start in this direction. With ZeroToOne the start is 0.
TEST_F(ScrollList, APageStepMovesTheBarByOneViewAndStaysInRange) {
  Horizontal();
  auto* bar = engine::GameObject::Create("Bar")->AddComponent<engine::Scrollbar>();
  list->scrollRect->horizontalScrollbar = engine::Ref<engine::Scrollbar>(bar);
  bar->SetSize(0.25f);
  bar->SetValue(0.9f);
  list->ScrollPageOffset(1);  // OneToZero: forward lowers the value by 0.25 / 0.75
  Advance(0.6f);
  EXPECT_NEAR(bar->value(), 0.9f - 1.0f / 3, 1e-4f);
  list->ScrollPageOffset(-5);
  Advance(0.6f);
  EXPECT_FLOAT_EQ(bar->value(), 1);
  list->scrollbarValueType = Vorbel::ScrollbarValueType::ZeroToOne;
  list->ScrollToStart();
  Advance(0.6f);
  EXPECT_FLOAT_EQ(bar->value(), 0);
}

// Compares the request pointer before and after LoadNextPage: an unchanged pointer means that no
// new request was made. The two refusals are tested apart, first the running request and then the
// loaded-everything mark.
TEST_F(ScrollList, TheOtherGamesListAsksPageByPageAndNeverTwiceAtOnce) {
  auto* manager = Vorbel::VorbelManagers::Instance();
  ASSERT_NE(manager, nullptr);
  Step();
  engine::HorizontalLayoutGroup* g = nullptr;
  Make(true, &g);
  // Swap in the paged list on the same view.
  auto* paged = list->gameObject()->AddComponent<Vorbel::PromotScrollList_UnPromotGames>();
  // The new list shares the view, content, layout and template of the first, all set before the
  // next frame, in which it asks for page 0.
  paged->scrollRect = list->scrollRect;
  paged->itemParent = list->itemParent;
  paged->layoutGroup = list->layoutGroup;
  paged->itemPrefab = list->itemPrefab;
  Step();
  ASSERT_TRUE(paged->RequestRunning()) << "page 0 asked on the first frame";
  const auto first = paged->request;
  paged->LoadNextPage();
  EXPECT_EQ(paged->request, first) << "still running: not asked again";
  // Ends the request by hand, so that a running request can no longer be the reason for the
  // refusal below and only hasLoadAllContent is left.
  first->state = Vorbel::PromotResourceInfoLoaderState::Success;
  paged->hasLoadAllContent = true;
  paged->LoadNextPage();
  EXPECT_EQ(paged->request, first) << "everything loaded: nothing more to ask";
}

}  // namespace
