#pragma once
// A length (such as a boom's reach) spread over a chain of telescopic sections, its connected joints: its range is
// the sum of theirs above `initLength`, and every section takes the same percentage of its own range.
#include "vehicles/joints/JointItem.h"

class LineItem : public JointItem {
  ENGINE_TYPE(LineItem, JointItem)
 public:
  static void Reflect(engine::TypeInfo& t);

  using JointItem::FreshItem;

  void Init() override { CaculateLineItemLimit(); }
  // Measures the distance to the partner; sections are set, but not refreshed, by it.
  void FreshItem() override;
  void SetCurrentValue(float value) override;

  float GetDistance();
  void CaculateLineItemLimit();

  engine::Ref<engine::Transform> targetConnect;
  engine::Vector3 targetPointLocalPosition;
  float initLength = 0;
};
