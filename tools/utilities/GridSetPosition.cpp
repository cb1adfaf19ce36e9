/*
 * Places the active children of targetRoot on a grid in their local space. Update compares the
 * settings and the active child count with the copies saved by the last SortPosition, and lays out
 * again only on a difference.
 */
#include "tools/utilities/GridSetPosition.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeInfo.h"

void GridSetPosition::Reflect(engine::TypeInfo& t) {
  t.Field("targetRoot", &GridSetPosition::targetRoot);
  t.Field("startPosition", &GridSetPosition::startPosition);
  t.Field("offset", &GridSetPosition::offset);
  t.Field("columnCount", &GridSetPosition::columnCount);
  t.Field("rowCount", &GridSetPosition::rowCount);
  t.Field("ignoreHeight", &GridSetPosition::ignoreHeight);
  t.Field("executeInEditModeFlag", &GridSetPosition::executeInEditModeFlag);
  t.Method("SortPosition", &GridSetPosition::SortPosition);
  t.Method("AuthoringSetUp", &GridSetPosition::AuthoringSetUp);
}

int GridSetPosition::GetActiveCount(const engine::Transform* root) const {
  int n = 0;
  if (root)
    for (const engine::Transform* child : root->Children()) n += child->gameObject()->activeSelf() ? 1 : 0;
  return n;
}

// oldcolumnCount starts at 0, so a valid column count differs until SortPosition has run, which
// brings about the first layout.
bool GridSetPosition::CheckNeedSortPosition() const {
  return targetRoot && (startPosition != oldStartPosition || offset != oldOffset || columnCount != oldcolumnCount ||
                        rowCount != oldRowCount || GetActiveCount(targetRoot.Get()) != activeCount);
}

void GridSetPosition::Update() {
  if (CheckNeedSortPosition()) SortPosition();
}

void GridSetPosition::SortPosition() {
  engine::Transform* root = targetRoot.Get();
  // The copies are saved before the checks below, so a bad setting is logged once per change
  // rather than on each Update.
  oldStartPosition = startPosition;
  oldOffset = offset;
  oldcolumnCount = columnCount;
  oldRowCount = rowCount;
  activeCount = GetActiveCount(root);
  if (!root) return;
  // Also keeps the divisions and remainders below from dividing by zero.
  if (columnCount <= 0 || rowCount <= 0) {
    engine::Log::Error("GridSetPosition: columns and rows must be at least 1", gameObject()->name());
    return;
  }
  const int perLayer = columnCount * rowCount;
  int n = 0;
  for (engine::Transform* child : root->Children()) {
    // Skipped children do not advance n, so they leave no gap in the grid.
    if (!child->gameObject()->activeSelf()) continue;
    // With 5 columns and 5 rows, n = 32 gives column 2, row (32 % 25) / 5 = 1 and layer 1.
    const int column = n % columnCount, row = (n % perLayer) / columnCount, layer = n / perLayer;
    ++n;
    engine::Vector3 p = startPosition + engine::Vector3{offset.x * column, offset.y * layer, offset.z * row};
    if (ignoreHeight) p.y = child->localPosition().y;
    child->SetLocalPosition(p);
  }
}
