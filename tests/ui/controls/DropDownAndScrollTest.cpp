// The drop-down's menu building, value rules and layout by direction; the scroll maths and the scrollbar copy,
// including the zero counts and sizes that must give 0 and the handle that fills its bar.
#include <gtest/gtest.h>

#include "engine/testing/RuntimeFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "ui/controls/DropDownItem.h"
#include "ui/controls/ScrollRectAdjust.h"
#include "ui/controls/ScrollbarAdjust.h"

namespace controls_test {
namespace {

// Checks a drop-down built by hand, the static scroll calculations, and the components that watch
// a scroll view and mirror a scrollbar. The drop-down fixture creates the tree of value field,
// menu panel, entry template, arrow and backdrop, assigns the parts to the component and counts
// its change events. A test then calls Init to build the entries and goes on by setting a value,
// clicking an entry, asking for a layout or folding the menu. The scroll calculations need no
// scene, while the two scroll components are tried on small canvases of their own.
enum class Fruit { Apple = 0, Pear = 1 };
// Registers the value names, from which a drop-down built from this type takes its entries "Apple"
// and "Pear".
ENGINE_ENUM(Fruit, Apple, Pear)

class DropDown : public engine::testing::RuntimeFixture {
 protected:
  DropDown() {
    canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    auto* root = Rect("DropDown", canvas->transform(), {200, 40});
    dropDown = root->gameObject()->AddComponent<DropDownItem>();
    // The value field is 40 high and the template below 30, two different sizes so that the layout
    // test can tell them apart in a sum.
    dropDown->selectValue = Element("Value", root, {200, 40});
    auto* panel = Rect("Menu", root, {200, 0});
    dropDown->itemButtonRoot = panel;
    dropDown->itemPrefab = Element("Template", panel, {200, 30});
    dropDown->foldArrowFlag = Rect("Arrow", root, {10, 10});
    dropDown->menuBgMask = Rect("Backdrop", root, {0, 0});
    // The same panel serves as the parent of the entries and as the menu that is folded and lifted
    // onto the canvas.
    dropDown->_menuRoot = panel;
    // Counts events so that tests can prove that a silent change stayed silent and that one click
    // was reported once.
    dropDown->ValueChangeEvent.AddListener([this](DropDownItem*) { ++changes; });
  }
  static engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 size) {
    auto* g = engine::GameObject::Create(name);
    auto* r = g->AddComponent<engine::RectTransform>();
    r->SetParent(parent, false);
    r->SetSizeDelta(size);
    return r;
  }
  static DropDownItemElement* Element(const std::string& name, engine::Transform* parent, engine::Vector2 size) {
    auto* r = Rect(name, parent, size);
    auto* label = Rect("Label", r, size)->gameObject()->AddComponent<engine::Text>();
    auto* tick = Rect("Tick", r, {8, 8})->gameObject()->AddComponent<engine::Image>();
    auto* e = r->gameObject()->AddComponent<DropDownItemElement>();
    // The label and the tick are assigned by hand; the tests read an entry's text and its ticked
    // state through this component.
    e->elementText = label;
    e->checkImage = tick;
    return e;
  }
  // Returns the texts of all the ticked entries in list order, not just the first, so a second
  // tick left behind by mistake makes a comparison fail.
  std::vector<std::string> Ticked() const {
    std::vector<std::string> out;
    for (const auto& e : dropDown->itemButtons)
      if (e->isOn()) out.push_back(e->text());
    return out;
  }
  engine::GameObject* canvas = nullptr;
  DropDownItem* dropDown = nullptr;
  int changes = 0;
};

TEST_F(DropDown, BuildingSelectsWithoutAnEventAndValidatesTheChoice) {
  dropDown->Init({"A", "B", "C"}, "B");
  ASSERT_EQ(dropDown->itemButtons.size(), 3u);
  EXPECT_EQ(dropDown->itemButtons[2]->gameObject()->name(), "C");
  EXPECT_EQ(Ticked(), (std::vector<std::string>{"B"}));
  EXPECT_EQ(dropDown->selectValue->text(), "B");
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(dropDown->foldFlag);

  // A requested choice that is not in the list is logged and leaves the value empty. It does not
  // fall back to the first entry, and since "B" is lost, the change is reported.
  dropDown->Init({"A", "B"}, "X");
  EXPECT_TRUE(Log().Contains("DropDown didn't have a selection of Value(X)"));
  EXPECT_EQ(dropDown->Value(), "");
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(Ticked().empty());

  dropDown->SetValue("A");
  EXPECT_EQ(changes, 2);
  dropDown->SetValue("A");
  EXPECT_EQ(changes, 2) << "the same value fires nothing";
  // With no choice given, the present value is kept if the new list has it. "A" is not there, so
  // the first entry takes over.
  dropDown->Init(std::vector<std::string>{"C", "D"});
  EXPECT_EQ(dropDown->Value(), "C") << "a value not in the new list becomes its first";
  dropDown->Init(std::vector<std::string>{});
  EXPECT_EQ(dropDown->Value(), "");
  // The last two rebuilds together raise one event, from 2 to 3.
  EXPECT_EQ(changes, 3);
  // A frame passes before the entries are counted, so that removals put off to the end of a frame
  // have happened.
  Step();
  EXPECT_EQ(dropDown->itemButtons.size(), 0u);
}

TEST_F(DropDown, ClickingAnEntrySelectsIt) {
  dropDown->Init({"A", "B", "C"}, "A");
  dropDown->itemButtons[2]->Toggle();  // the entry's button
  EXPECT_EQ(dropDown->Value(), "C");
  EXPECT_EQ(Ticked(), (std::vector<std::string>{"C"}));
  EXPECT_EQ(changes, 1);
  // Init runs again over the same entries. If it added a second click listener to them, or left an
  // old one doing harm, the next click would raise the count by more than one.
  dropDown->Init({"A", "B", "C"}, "C");  // rebuilt: still one choice per click
  dropDown->itemButtons[1]->Toggle();
  EXPECT_EQ(dropDown->Value(), "B");
  EXPECT_EQ(changes, 2);
  // A plain toggle would untick the entry and leave nothing chosen. Here the click keeps the tick,
  // and as the value is unchanged no event is raised.
  dropDown->itemButtons[1]->Toggle();  // the ticked one again stays chosen
  EXPECT_EQ(Ticked(), (std::vector<std::string>{"B"}));
  EXPECT_EQ(changes, 2);
}

TEST_F(DropDown, ElementsAreReusedAndOnlyTheDifferenceIsMadeOrDestroyed) {
  dropDown->Init({"1", "2", "3", "4", "5"}, "1");
  // These references do not keep the entries alive; each tells whether its entry still exists
  // after the list has changed length.
  engine::Ref<DropDownItemElement> first(dropDown->itemButtons[0].Get());
  engine::Ref<DropDownItemElement> last(dropDown->itemButtons[4].Get());
  // Going from five entries to three gives the first three new texts and destroys the surplus at
  // the end, so the first reference holds and the last one goes false after a frame.
  dropDown->Init({"a", "b", "c"}, "a");
  Step();
  EXPECT_TRUE(first);
  EXPECT_FALSE(last);
  dropDown->Init({"a", "b", "c", "d", "e"}, "a");
  EXPECT_EQ(dropDown->itemButtons.size(), 5u);
  // Growing back to five adds two entries behind the kept ones, so the element in front must be
  // the same object as at the start.
  EXPECT_EQ(dropDown->itemButtons[0].Get(), first.Get());
}

TEST_F(DropDown, LayoutByDirection) {
  dropDown->Init({"A", "B", "C", "D"}, "A");
  dropDown->UpdateSizeInfo(DropDownItem::DropDownDirction::Down);
  // The panel covers the value field and the four entries: 40 + 4 · 30 = 160.
  EXPECT_FLOAT_EQ(dropDown->itemButtonRoot->rect().height, 160);
  std::vector<float> ys;
  for (const auto& e : dropDown->itemButtons) ys.push_back(e->elementRect()->anchoredPosition().y);
  // The first entry starts below the 40 high value field, and the others follow 30 apart: -40,
  // -70, -100, -130.
  EXPECT_EQ(ys, (std::vector<float>{-40, -70, -100, -130}));
  // With the pivot on the top edge the panel shrinks towards the value field when y is scaled to
  // 0. Another pivot would make it fold to its middle.
  EXPECT_EQ(dropDown->itemButtonRoot->pivot(), (engine::Vector2{0.5f, 1}));
  EXPECT_EQ(dropDown->foldScale(), (engine::Vector3{1, 0, 1}));
  dropDown->UpdateSizeInfo(DropDownItem::DropDownDirction::Left);
  // Sideways the widths add up in the same way, 200 + 4 · 200 = 1000. Entries run to negative x,
  // and folding scales x instead of y.
  EXPECT_FLOAT_EQ(dropDown->itemButtonRoot->rect().width, 200 + 4 * 200);
  EXPECT_LT(dropDown->itemButtons[1]->elementRect()->anchoredPosition().x, 0);
  EXPECT_EQ(dropDown->foldScale(), (engine::Vector3{0, 1, 1}));
}

TEST_F(DropDown, OpeningAFoldedMenuTakesHalfASecond) {
  dropDown->Init({"A", "B"}, "A");
  // Building leaves the menu folded; the wait lets any folding movement finish, so that opening
  // starts from a scale of 0.
  Advance(0.6f);
  dropDown->ToggleFold(false);
  Advance(0.3f);
  EXPECT_LT(dropDown->itemButtonRoot->localScale().y, 1.0f);
  // 0.3 + 0.25 = 0.55 s is just over the half second, by which time the scale must be exactly 1.
  Advance(0.25f);
  EXPECT_FLOAT_EQ(dropDown->itemButtonRoot->localScale().y, 1.0f);
  EXPECT_EQ(dropDown->itemButtonRoot->parent(), canvas->transform()) << "lifted onto the root canvas";
  dropDown->ToggleFold(true);
  // Checked without a frame in between: the backdrop goes back under the drop-down and is switched
  // off at once, not when the folding movement ends.
  EXPECT_EQ(dropDown->menuBgMask->parent(), dropDown->transform());
  EXPECT_FALSE(dropDown->menuBgMask->gameObject()->activeSelf());
}

TEST_F(DropDown, EnumerationsAndTheStaticFormsOverSeveralDropDowns) {
  dropDown->Init(Fruit::Pear);
  EXPECT_EQ(dropDown->itemList, (std::vector<std::string>{"Apple", "Pear"}));
  Fruit f = Fruit::Apple;
  EXPECT_TRUE(dropDown->TryGetEnumValue(f));
  EXPECT_EQ(f, Fruit::Pear);
  dropDown->SetValue("");
  // The earlier success left Pear here. Setting it back to Apple lets the check below show that a
  // failed read leaves the caller's variable as it was.
  f = Fruit::Apple;
  EXPECT_FALSE(dropDown->TryGetEnumValue(f));
  EXPECT_EQ(f, Fruit::Apple);
  EXPECT_TRUE(Log().Contains("Parse Value() to  EnumType(Fruit) Exception :"));

  auto* other = engine::GameObject::Create("Other")->AddComponent<DropDownItem>();
  // The gap in the middle must be logged with its index, 1, and must not keep the item behind it
  // from being handled.
  DropDownItem* items[] = {dropDown, nullptr, other};
  DropDownItem::Init(Fruit::Apple, std::span<DropDownItem* const>(items));
  EXPECT_TRUE(Log().Contains("Init items Null Element Item At Index 1 -> "));
  EXPECT_EQ(other->Value(), "Apple");
  int heard = 0;
  // Added after the Init above, so selecting "Apple" is not heard. Only one of the two drop-downs
  // changes afterwards, which makes one call.
  DropDownItem::AddListener([&](DropDownItem*) { ++heard; }, std::span<DropDownItem* const>(items));
  EXPECT_TRUE(Log().Contains("AddListener items Null Element Item At Index 1 -> "));
  other->SetValue("Pear");
  EXPECT_EQ(heard, 1);
}

TEST(ScrollMaths, RangesCountsAndPositions) {
  // GetPositionRange returns its results through these: the range, and what it works out on the
  // way.
  engine::Vector2 range;
  float free = 0, anchor = 0, pivot = 0;
  // A content 1000 high in a view 400 high, anchored and pivoted at the top.
  ScrollRectAdjust::GetPositionRange(range, free, anchor, pivot, 400, 1000, 1, 1, 1);
  // The content is 1000 - 400 = 600 longer than the view. Held at the top, it rests at 0 and can
  // be moved up by 600.
  EXPECT_FLOAT_EQ(range.x, 0);
  EXPECT_FLOAT_EQ(range.y, 600);
  // Four elements of 100 with three gaps of 10 and a padding of 20 take 450 of the 500; a fifth
  // would need 560.
  EXPECT_FLOAT_EQ(ScrollRectAdjust::GetMaxElementCount(500, 100, 10, 20), 4);
  struct Case {
    int index, total, perLine;
    float position;
  };
  for (const Case c : {Case{0, 20, 4, 0}, Case{3, 20, 4, 0}, Case{4, 20, 4, 0.4f}, Case{7, 20, 4, 0.4f},
                       Case{19, 20, 4, 1}, Case{0, 0, 4, 0}, Case{3, 20, 0, 0}, Case{3, 20, -2, 0}})
    EXPECT_FLOAT_EQ(ScrollRectAdjust::CacualteNormalizedPosition(c.index, c.total, c.perLine), c.position)
        << c.index << " of " << c.total << ", " << c.perLine << " per line";
  EXPECT_EQ(ScrollRectAdjust::GetMaxElementCount(500, 0, 0, 20), 0) << "no element size: nothing fits";
  // Without elements this calculation drops the padding of 20 too, unlike the grid layout below,
  // which keeps it.
  EXPECT_EQ(ScrollRectAdjust::GetMinLayoutSize(0, 100, 10, 20), 0);
}

class ScrollViews : public engine::testing::RuntimeFixture {};

TEST_F(ScrollViews, AGridContentIsSizedForItsLines) {
  auto* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  auto* g = engine::GameObject::Create("Grid");
  auto* rect = g->AddComponent<engine::RectTransform>();
  rect->SetParent(canvas->transform(), false);
  rect->SetSizeDelta({500, 100});
  auto* grid = g->AddComponent<engine::GridLayoutGroup>();
  grid->spacing = {10, 10};
  grid->padding.left = grid->padding.right = grid->padding.top = grid->padding.bottom = 10;
  auto* preset = engine::GameObject::Create("Preset")->AddComponent<engine::LayoutElement>();
  // The preset's minimum size is what the grid's cells are set to.
  preset->minWidth = preset->minHeight = 100;
  const float h =
      ScrollRectAdjust::CaculateLayoutSize(10, grid, preset, ScrollRectAdjust::RectAxis::Vertical, rect, 0, nullptr);
  // Of 500 wide, 480 remain inside the padding. Four cells with gaps take 430 and five would take
  // 540, so ten elements need three lines: 3 · 100 + 2 · 10 + 20 = 340. The result is also written
  // to the content's height.
  EXPECT_FLOAT_EQ(h, 340);
  EXPECT_FLOAT_EQ(rect->rect().height, 340);
  EXPECT_EQ(grid->cellSize, (engine::Vector2{100, 100}));
  EXPECT_FLOAT_EQ(
      ScrollRectAdjust::CaculateLayoutSize(0, grid, preset, ScrollRectAdjust::RectAxis::Vertical, rect, 0, nullptr), 20)
      << "no elements: only the padding";
  // Cell width and spacing both have to be 0 here, because their sum is the divisor when cells per
  // line are counted.
  preset->minWidth = 0;
  grid->spacing = {0, 0};
  EXPECT_FLOAT_EQ(
      ScrollRectAdjust::CaculateLayoutSize(10, grid, preset, ScrollRectAdjust::RectAxis::Vertical, rect, 0, nullptr),
      20)
      << "cells without width: no lines, no division by zero";
  EXPECT_EQ(
      ScrollRectAdjust::CaculateLayoutSize(3, nullptr, preset, ScrollRectAdjust::RectAxis::Vertical, rect, 0, nullptr),
      0);
  EXPECT_TRUE(Log().Contains("target layoutGroup is null.  "));
  // Left as created, with neither axis switched off, the view gives no single direction to lay out
  // along. That is logged under the object's name, and 0 is returned.
  auto* both = engine::GameObject::Create("Both")->AddComponent<engine::ScrollRect>();
  EXPECT_EQ(ScrollRectAdjust::CaculateLayoutSize(3, grid, preset, both, 0), 0);
  EXPECT_TRUE(Log().Contains("Both-> Unknow scroll Direction "));
}

TEST_F(ScrollViews, ThePullForMoreFiresOncePerSpell) {
  auto* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  auto* view = engine::GameObject::Create("View");
  auto* viewRect = view->AddComponent<engine::RectTransform>();
  viewRect->SetParent(canvas->transform(), false);
  viewRect->SetSizeDelta({300, 400});
  auto* content = engine::GameObject::Create("Content");
  auto* contentRect = content->AddComponent<engine::RectTransform>();
  contentRect->SetParent(viewRect, false);
  // Anchors and pivot at the top make the anchored y equal to the distance scrolled, with a valid
  // range of 0 to 1000 - 400 = 600.
  contentRect->SetAnchorMin({0.5f, 1});
  contentRect->SetAnchorMax({0.5f, 1});
  contentRect->SetPivot({0.5f, 1});
  contentRect->SetSizeDelta({300, 1000});
  auto* adjust = view->AddComponent<ScrollRectAdjust>();
  adjust->scrollRect = view->AddComponent<engine::ScrollRect>();
  adjust->scrollRect->horizontal = false;
  adjust->scrollRect->enabled();
  adjust->scrollRectRectTransform = viewRect;
  adjust->contentRectTransform = contentRect;
  adjust->scrollRect->SetEnabled(false);  // hold the content where the test puts it
  int requests = 0;
  adjust->requestMoreContensEvent.AddListener([&] { ++requests; });
  // 12 beyond the end of the range. The request needs this to last: nothing has fired at 0.45 s,
  // and it has by 0.65 s.
  contentRect->SetAnchoredPosition({0, 612});
  Advance(0.45f);
  EXPECT_EQ(requests, 0);
  Advance(0.2f);
  EXPECT_EQ(requests, 1);
  // Staying beyond the end for another second must not ask again; a new request needs a return
  // first.
  Advance(1);
  EXPECT_EQ(requests, 1);
  // 605 is still 5 past the end, yet it counts as back in range, so small overshoots are
  // tolerated. The frame after it is needed for the component to notice the return.
  contentRect->SetAnchoredPosition({0, 605});
  Step();
  contentRect->SetAnchoredPosition({0, 612});
  Advance(0.6f);
  EXPECT_EQ(requests, 2) << "re-armed after coming back within range";
}

TEST_F(ScrollViews, TheScrollbarCopyFollowsTheValueAndAFullHandleKeepsIt) {
  auto* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  auto* g = engine::GameObject::Create("Bar");
  auto* barRect = g->AddComponent<engine::RectTransform>();
  barRect->SetParent(canvas->transform(), false);
  barRect->SetSizeDelta({300, 20});
  auto* h = engine::GameObject::Create("Handle");
  auto* handle = h->AddComponent<engine::RectTransform>();
  handle->SetParent(barRect, false);
  h->AddComponent<engine::Image>();
  auto* bar = g->AddComponent<engine::Scrollbar>();
  bar->handleRect = handle;
  bar->SetSize(0.25f);
  bar->SetValue(1);
  auto* adjust = g->AddComponent<ScrollbarAdjust>();
  // Reset prepares the copied handle that the checks below read, so it has to run after the bar
  // has its handle.
  adjust->Reset();
  Step();
  // A size of 0.25 makes the handle 75 wide on a bar of 300. At value 1 its centre lies half a
  // handle in from the right end: 150 - 37.5 = 112.5.
  EXPECT_FLOAT_EQ(adjust->targetCloneHandle->anchoredPosition().x, 112.5f);
  // The other end of the travel: -112.5 is as far left as the centre can go, which is value 0.
  EXPECT_FLOAT_EQ(adjust->OffsetValue(-112.5f, 300), 0);
  // Far outside the bar, so the clamp has to bring the centre back to the same limit of 112.5.
  adjust->targetCloneHandle->SetAnchoredPosition({500, 0});
  adjust->ClampHandle();
  EXPECT_FLOAT_EQ(adjust->targetCloneHandle->anchoredPosition().x, 112.5f);

  // A handle as long as the bar has 300 - 300 = 0 of travel. Working out a value from its position
  // would divide by that, so the value set here has to survive a frame even with dragging on.
  bar->SetSize(1);
  bar->SetValue(0.3f);
  adjust->drag = true;
  Step();
  EXPECT_FLOAT_EQ(bar->value(), 0.3f) << "a handle filling the bar keeps the value";
}

}  // namespace
}  // namespace controls_test
