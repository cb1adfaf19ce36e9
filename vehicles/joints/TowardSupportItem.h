#pragma once
// One half of a hydraulic support: on refresh it aims at its other half `targetConnect` and gives that half the same
// world rotation, so the two stay in line while the parts they hang on move.
#include "vehicles/joints/JointItem.h"

class TowardSupportItem : public JointItem {
  ENGINE_TYPE(TowardSupportItem, JointItem)
 public:
  static void Reflect(engine::TypeInfo& t);

  using JointItem::FreshItem;

  // Authoring: the partner is the parent's child named like this object with "Root" replaced by "Target".
  void AuthoringSetUp() override;
  void Init() override { FreshItem(); }
  void FreshItem() override;

  void TowardLookAtForward();

  engine::Ref<engine::Transform> targetConnect;
  bool rotationAdjust = false;
  engine::Vector3 rotationAdjustValue;
};
