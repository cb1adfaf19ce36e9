/*
 * Checks the sizes and positions that horizontal, vertical and grid groups give their children,
 * and the sizes they report upwards. Each test builds a group with small or fixed-size children,
 * sets its options, runs the layout, and reads the rectangles back in the group's space. Most
 * tests call Rebuild() on a single group, while the nesting test updates all canvases so that
 * sizes pass between levels. Options have to be set before the layout runs. The groups are pivoted
 * at their centre and y points up, so a group 200 wide spans -100 to 100.
 */
#include <gtest/gtest.h>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::testing {
namespace {

class LayoutGroupTest : public UiFixture {
 protected:
  // A child's rectangle in its group's local space.
  static Rect InParent(RectTransform* child) {
    // rect() is measured from the child's own pivot, so adding the local position moves it into
    // the parent's space.
    Rect r = child->rect();
    return Rect(r.x + child->localPosition().x, r.y + child->localPosition().y, r.width, r.height);
  }
  static LayoutElement* Element(RectTransform* r, float minW, float prefW, float flexW) {
    auto* e = r->gameObject()->AddComponent<LayoutElement>();
    e->minWidth = minW;
    e->preferredWidth = prefW;
    e->flexibleWidth = flexW;
    return e;
  }
};

TEST_F(LayoutGroupTest, HorizontalGroupSizesChildrenBetweenMinimumPreferredAndFlexible) {
  struct Case {
    const char* name;
    float width;
    float expected[3];
  };
  // Children: (min 50, pref 100, flex 0), (min 50, pref 100, flex 1), (min 20, pref 20, flex 0); spacing 10,
  // padding 5 left and right: preferred total 250, minimum total 150.
  const Case cases[] = {
      {"below the minimum keeps the minimum", 100, {50, 50, 20}},
      {"between minimum and preferred", 200, {75, 75, 20}},
      {"exactly preferred", 250, {100, 100, 20}},
      {"surplus goes to the flexible child", 310, {100, 160, 20}},
  };
  for (const auto& c : cases) {
    RectTransform* box = MakeRect(c.name, Root(), {c.width, 40});
    auto* group = box->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->spacing = 10;
    group->padding.left = 5;
    group->padding.right = 5;
    // With forced expansion off, surplus width goes only to children that ask for it through their
    // flexible width.
    group->childForceExpandWidth = false;
    RectTransform* kids[3];
    // A size of 1 x 1 matches no expected value, so a child that the group failed to size would be
    // noticed.
    for (int i = 0; i < 3; ++i) kids[i] = MakeRect("k" + std::to_string(i), box, {1, 1});
    Element(kids[0], 50, 100, -1);
    Element(kids[1], 50, 100, 1);
    Element(kids[2], 20, 20, -1);
    group->Rebuild();
    // Follows the expected left edge: the group's own left edge plus padding, then each width plus
    // the spacing of 10.
    float x = -c.width / 2 + 5;
    for (int i = 0; i < 3; ++i) {
      Rect r = InParent(kids[i]);
      EXPECT_NEAR(r.width, c.expected[i], 1e-3f) << c.name << " child " << i;
      EXPECT_NEAR(r.x, x, 1e-3f) << c.name << " child " << i;
      EXPECT_NEAR(r.height, 40, 1e-3f) << c.name << " takes the full height";
      x += c.expected[i] + 10;
    }
  }
}

TEST_F(LayoutGroupTest, VerticalGroupWithoutSizeControlAlignsChildrenInTheirCells) {
  RectTransform* box = MakeRect("Column", Root(), {200, 300});
  auto* group = box->gameObject()->AddComponent<VerticalLayoutGroup>();
  // With size control and expansion off, the group only positions the children and must leave 50 x
  // 40 and 80 x 60 as they are.
  group->childControlWidth = false;
  group->childControlHeight = false;
  group->childForceExpandWidth = false;
  group->childForceExpandHeight = false;
  group->spacing = 5;
  group->padding.top = 10;
  group->childAlignment = TextAnchor::LowerRight;
  RectTransform* a = MakeRect("a", box, {50, 40});
  RectTransform* b = MakeRect("b", box, {80, 60});
  RectTransform* hidden = MakeRect("hidden", box, {80, 60});
  // An inactive child and one that ignores layout must take no space; counting either would add
  // its height and another spacing to the total.
  hidden->gameObject()->SetActive(false);
  RectTransform* free = MakeRect("free", box, {10, 10}, {7, 7});
  free->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
  group->Rebuild();

  // Content 40 + 5 + 60 = 105 sits at the bottom; children keep their sizes and hug the right edge.
  ExpectRect(InParent(a), {100 - 50, -150 + 60 + 5, 50, 40}, "a");
  ExpectRect(InParent(b), {100 - 80, -150, 80, 60}, "b");
  EXPECT_EQ(free->anchoredPosition(), Vector2(7, 7));
  // The group reports its content size to its own parent.
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(box), 10 + 105);
  // Across the column the widest counted child decides, here 80, rather than the sum.
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(box), 80);
}

TEST_F(LayoutGroupTest, GridPlacesCellsFromItsCornerAlongItsAxis) {
  struct Case {
    const char* name;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    GridLayoutGroup::Constraint constraint;
    int count;
    Vector2 fifth;  // top-left corner of child 4, from the group's top-left
  };
  // 5 cells of 100 x 50 with spacing (10, 5) in a 330 x 200 area: three fit per row when free.
  const Case cases[] = {
      {"rows from the upper left",
       GridLayoutGroup::Corner::UpperLeft,
       GridLayoutGroup::Axis::Horizontal,
       GridLayoutGroup::Constraint::Flexible,
       0,
       {110, 55}},
      {"two fixed columns",
       GridLayoutGroup::Corner::UpperLeft,
       GridLayoutGroup::Axis::Horizontal,
       GridLayoutGroup::Constraint::FixedColumnCount,
       2,
       {0, 110}},
      {"columns first",
       GridLayoutGroup::Corner::UpperLeft,
       GridLayoutGroup::Axis::Vertical,
       GridLayoutGroup::Constraint::FixedRowCount,
       2,
       {220, 0}},
      {"from the lower right",
       GridLayoutGroup::Corner::LowerRight,
       GridLayoutGroup::Axis::Horizontal,
       GridLayoutGroup::Constraint::Flexible,
       0,
       {110, 0}},
  };
  for (const auto& c : cases) {
    RectTransform* box = MakeRect(c.name, Root(), {330, 200});
    auto* grid = box->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 5};
    grid->startCorner = c.corner;
    grid->startAxis = c.axis;
    grid->constraint = c.constraint;
    grid->constraintCount = c.count;
    std::vector<RectTransform*> kids;
    for (int i = 0; i < 5; ++i) kids.push_back(MakeRect("c" + std::to_string(i), box, {1, 1}));
    grid->Rebuild();
    Rect r = InParent(kids[4]);
    EXPECT_NEAR(r.width, 100, 1e-3f) << c.name;
    // The group's left edge is at -165 and its top at 100. Since y points up, the distance from
    // the top is 100 minus the cell's upper edge.
    EXPECT_NEAR(r.xMin() - (-165), c.fifth.x, 1e-3f) << c.name;
    EXPECT_NEAR(100 - r.yMax(), c.fifth.y, 1e-3f) << c.name;
  }
}

TEST_F(LayoutGroupTest, GroupsNestAndTextReportsItsPreferredSize) {
  RectTransform* outer = MakeRect("Outer", Root(), {300, 400});
  auto* column = outer->gameObject()->AddComponent<VerticalLayoutGroup>();
  // Without this the single row would be stretched over the column's height of 400 instead of
  // keeping the 20 its text needs.
  column->childForceExpandHeight = false;
  RectTransform* row = MakeRect("Row", outer, {1, 1});
  auto* rowGroup = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  rowGroup->childForceExpandWidth = false;
  rowGroup->childForceExpandHeight = false;
  RectTransform* label = MakeRect("Label", row, {1, 1});
  auto* text = label->gameObject()->AddComponent<Text>();
  text->text = "abcd";
  text->fontSize = 20;  // 4 glyphs of 10
  // The row's height depends on the text and its width on the column, so the whole tree is laid
  // out rather than one group.
  Canvas::ForceUpdateCanvases();

  // The text wants 40 x 20; the row takes the column's width and the text's height.
  EXPECT_NEAR(label->rect().width, 40, 1e-3f);
  EXPECT_NEAR(label->rect().height, 20, 1e-3f);
  EXPECT_NEAR(row->rect().width, 300, 1e-3f);
  EXPECT_NEAR(row->rect().height, 20, 1e-3f);
  // The column is 400 high, so its top edge is at 200, where the first row has to start.
  EXPECT_NEAR(InParent(row).yMax(), 200, 1e-3f);
}

}  // namespace
}  // namespace engine::testing
