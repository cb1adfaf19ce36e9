#pragma once
// Children in cells of one size, filled row by row or column by column from a chosen corner, with a free, fixed
// column or fixed row count.
#include "engine/core/Vector2.h"
#include "engine/object/Enum.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
  ENGINE_TYPE(GridLayoutGroup, LayoutGroup)
 public:
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  ENGINE_NESTED_ENUM(Corner, UpperLeft, UpperRight, LowerLeft, LowerRight)
  enum class Axis { Horizontal = 0, Vertical = 1 };
  ENGINE_NESTED_ENUM(Axis, Horizontal, Vertical)
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };
  ENGINE_NESTED_ENUM(Constraint, Flexible, FixedColumnCount, FixedRowCount)

  static void Reflect(TypeInfo& t);

  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Vector2 cellSize{100.0f, 100.0f};
  Vector2 spacing;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

 protected:
  Totals Calculate(int axis) const override;
  void SetLayout(int axis) override;

 private:
  int Count() const { return static_cast<int>(rectChildren().size()); }
  int ConstraintCount() const { return std::max(1, constraintCount); }
};

}  // namespace engine
