#pragma once
// A joint that is a local position (a fork carriage, a telescopic section).
#include "vehicles/joints/JointItem.h"

class MoveLocalItem : public JointItem {
  ENGINE_TYPE(MoveLocalItem, JointItem)
 public:
  static void Reflect(engine::TypeInfo&) {}

  void Init() override;
  void SetCurrentValue(float value) override;
};
