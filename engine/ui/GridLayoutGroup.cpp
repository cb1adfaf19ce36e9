/*
 * Measures a uniform grid and places its cells. Calculate turns the child count into column or row
 * counts and from those a size; SetLayout gives the children their size in the width pass and
 * their positions on both axes in the height pass. The width pass must come first, because a
 * flexible grid works out its rows from the width its rectangle already has.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::Reflect(TypeInfo& t) {
  t.Field("startCorner", &GridLayoutGroup::startCorner);
  t.Field("startAxis", &GridLayoutGroup::startAxis);
  t.Field("cellSize", &GridLayoutGroup::cellSize);
  t.Field("spacing", &GridLayoutGroup::spacing);
  t.Field("constraint", &GridLayoutGroup::constraint);
  t.Field("constraintCount", &GridLayoutGroup::constraintCount);
}

namespace {

// Rounds up for a count of zero or more: 7 over 3 gives 2 + 1 = 3. Adding b - 1 before dividing
// would overflow, since b can be INT_MAX when it comes from Fit.
int CeilDiv(int a, int b) { return b > 0 ? a / b + (a % b != 0 ? 1 : 0) : a; }

// Cells that fit along an axis of `size` (at least one).
int Fit(float size, float pad, float cell, float space) {
  // A line of cells has one gap fewer than cells, so one spacing is added back: size 320, cell
  // 100, spacing 10 and no padding give 330.001 / 110 = 3. The 0.001 keeps an exact fit from
  // rounding down.
  float step = cell + space;
  // Cells that do not advance never fill the line, so the count is unbounded. The negated test
  // also catches NaN.
  if (!(step > 0.0f)) return INT_MAX;
  return std::max(1, static_cast<int>(std::floor((size - pad + space + 0.001f) / step)));
}

}  // namespace

LayoutGroup::Totals GridLayoutGroup::Calculate(int axis) const {
  int n = Count();
  int minCount, prefCount;
  if (axis == 0) {
    if (constraint == Constraint::FixedColumnCount) {
      minCount = prefCount = ConstraintCount();
    } else if (constraint == Constraint::FixedRowCount) {
      minCount = prefCount = CeilDiv(n, ConstraintCount());
    } else {
      // A flexible grid can shrink to one column but prefers a near square: 10 children give
      // ceil(3.16) = 4 columns.
      minCount = 1;
      prefCount = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
  } else {
    if (constraint == Constraint::FixedColumnCount) {
      minCount = CeilDiv(n, ConstraintCount());
    } else if (constraint == Constraint::FixedRowCount) {
      minCount = ConstraintCount();
    } else {
      RectTransform* rt = rectTransform();
      float width = rt ? rt->rect().width : 0.0f;
      int perRow = Fit(width, static_cast<float>(padding.horizontal()), cellSize.x, spacing.x);
      minCount = perRow == INT_MAX ? 1 : CeilDiv(n, perRow);
    }
    prefCount = minCount;
  }
  float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  float step = cellSize[axis] + spacing[axis];
  Totals t;
  // The last cell has no gap after it: padding 20 and three cells of 100 with spacing 10 give 20 +
  // 330 - 10 = 340.
  t.min = pad + step * static_cast<float>(minCount) - spacing[axis];
  t.preferred = std::max(t.min, pad + step * static_cast<float>(prefCount) - spacing[axis]);
  if (n == 0) t.min = t.preferred = pad;
  return t;
}

void GridLayoutGroup::SetLayout(int axis) {
  auto children = rectChildren();
  int n = static_cast<int>(children.size());
  // Cell sizes are set in the first pass; placement needs both sizes and happens in the second.
  if (axis == 0) {
    for (RectTransform* c : children) {
      c->SetAnchorMin({0.0f, 1.0f});
      c->SetAnchorMax({0.0f, 1.0f});
      c->SetSizeDelta(cellSize);
    }
    return;
  }
  RectTransform* rt = rectTransform();
  // An empty grid must stop here, because the clamps below need an upper bound of at least 1.
  if (!rt || n == 0) return;
  Vector2 size = rt->rect().size();
  int countX = 1, countY = 1;
  if (constraint == Constraint::FixedColumnCount) {
    countX = ConstraintCount();
    if (n > countX) countY = CeilDiv(n, countX);
  } else if (constraint == Constraint::FixedRowCount) {
    countY = ConstraintCount();
    if (n > countY) countX = CeilDiv(n, countY);
  } else {
    countX = Fit(size.x, static_cast<float>(padding.horizontal()), cellSize.x, spacing.x);
    countY = Fit(size.y, static_cast<float>(padding.vertical()), cellSize.y, spacing.y);
  }
  // The low bit of the corner means right and the next one bottom: LowerRight, 3, gives 1 and 1.
  int cornerX = static_cast<int>(startCorner) % 2;
  int cornerY = static_cast<int>(startCorner) / 2;
  int perLine, actualX, actualY;
  if (startAxis == Axis::Horizontal) {
    perLine = countX;
    // Only the cells in use count towards alignment: with three fixed columns, two children make a
    // block of 2 by 1.
    actualX = std::clamp(countX, 1, n);
    actualY = std::clamp(countY, 1, CeilDiv(n, perLine));
  } else {
    perLine = countY;
    actualY = std::clamp(countY, 1, n);
    actualX = std::clamp(countX, 1, CeilDiv(n, perLine));
  }
  Vector2 required{static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                   static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y};
  Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
  for (int i = 0; i < n; ++i) {
    int x = startAxis == Axis::Horizontal ? i % perLine : i / perLine;
    int y = startAxis == Axis::Horizontal ? i / perLine : i % perLine;
    // Mirrors the index within the used columns, so with three of them column 0 becomes 2.
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    SetChildAlongAxis(children[i], 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
    SetChildAlongAxis(children[i], 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
  }
}

}  // namespace engine
