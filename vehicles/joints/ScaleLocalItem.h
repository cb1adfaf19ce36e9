#pragma once
// A joint that is a local scale: a stretching rod or piston sleeve whose refresh measures the distance to its
// partner `targetConnect` in units of `unitLength` (the distance at scale 1).
#include "vehicles/joints/JointItem.h"

class ScaleLocalItem : public JointItem {
  ENGINE_TYPE(ScaleLocalItem, JointItem)
 public:
  static void Reflect(engine::TypeInfo& t);

  using JointItem::FreshItem;

  void AuthoringSetUp() override;
  void Init() override;
  void FreshItem() override;
  void SetCurrentValue(float value) override;

  float GetDistance();
  // Authoring: the partner is the child named after this object plus "Target", else the parent's child of that name.
  void AutoFindTarget();
  // Authoring: the distance that corresponds to the current scale becomes the unit.
  void CaculateUnitLength();

  engine::Ref<engine::Transform> targetConnect;
  engine::Vector3 targetPointLocalPosition;
  float unitLength = 1;
};
